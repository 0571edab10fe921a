// corvane-release-notes: the release notes document shipped with the program
// (Help, Release Notes), made when the program is built from the same notes
// that the update's What's New shows.
//
//   corvane-release-notes NOTES.txt OUTPUT.pdf
//
// The notes are plain UTF-8 text, newest version first, each version's entry
// under a line that begins with "Version: "; a line that begins with "- " is
// an item of a list. The document is written whole or not at all.
//
// Exit code 0 when the document was written, 2 for a wrong command line, 1
// when the notes could not be read or the document not written.

#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <QTextDocument>
#include <cstdio>

namespace {

// Each run of "- " lines becomes one list; every other line a paragraph.
QString NotesAsHtml(const QString& notes) {
    QString html = "<h1>Corvane Release Notes</h1>";
    bool inList = false;
    for (const QString& line : notes.split('\n')) {
        const QString text = line.trimmed();
        const bool item = text.startsWith("- ");
        if (inList && !item) html += "</ul>";
        if (!inList && item) html += "<ul>";
        inList = item;
        if (text.startsWith("Version: "))
            html += "<h2>Version " + text.mid(9).toHtmlEscaped() + "</h2>";
        else if (item)
            html += "<li>" + text.mid(2).toHtmlEscaped() + "</li>";
        else if (!text.isEmpty())
            html += "<p>" + text.toHtmlEscaped() + "</p>";
    }
    if (inList) html += "</ul>";
    return html;
}

bool Fail(const QString& message) {
    std::fprintf(stderr, "corvane-release-notes: %s\n", qPrintable(message));
    return false;
}

bool WriteDocument(const QString& notesPath, const QString& outputPath) {
    QFile notes(notesPath);
    if (!notes.open(QIODevice::ReadOnly)) return Fail(notesPath + ": " + notes.errorString());
    QTextDocument document;
    document.setHtml(NotesAsHtml(QString::fromUtf8(notes.readAll())));

    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly)) return Fail(outputPath + ": " + output.errorString());
    {
        QPdfWriter writer(&output);
        writer.setTitle("Corvane Release Notes");
        writer.setCreator("Quillfen Corvane");
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        document.print(&writer);
    }
    if (!output.commit()) return Fail(outputPath + ": " + output.errorString());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: corvane-release-notes NOTES.txt OUTPUT.pdf\n", stderr);
        return 2;
    }
    // Fonts without a display: the document is drawn, never shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return WriteDocument(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
