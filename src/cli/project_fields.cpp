/*
 * Reads and writes project fields as Field=Value text, driven by the field tables rather than by
 * code per field. FieldLines prints each field through its getter. Changing fields takes two
 * steps: ParseAssignments checks the texts and throws UsageError at the first bad one, before a
 * session is involved, then ApplyAssignments hands the parsed values to the session page by page.
 */
#include "cli/project_fields.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/project/acquisition_systems.h"
#include "app/session/project_session.h"
#include "cli/usage_error.h"
#include "platform/unicode.h"
#include "utils/text.h"

namespace Cli {
namespace {

using App::FieldKind;
using App::FieldValue;
using App::ProjectField;

std::optional<int32_t> ParseInteger(std::string_view text) {
    // from_chars takes a minus sign but no plus, so +7 is cut to 7 first; a lone + stays and is
    // refused below.
    if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: 12x stops at x and is refused, as is a number outside the
    // int32_t range.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(y); });
}

std::optional<bool> ParseTick(std::string_view text) {
    if (text == "1" || EqualsIgnoringCase(text, "true")) return true;
    if (text == "0" || EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

// A system's name, or its id where that names a system.
std::optional<int32_t> ParseAcquisitionSystem(std::string_view text) {
    // The index is turned back into a name and compared, so an index returned for text that names
    // no system is not accepted; the match is exact, case included.
    const int32_t byName = App::AcquisitionSystemIndex(std::string(text));
    if (App::AcquisitionSystemName(byName) == text) return byName;
    const auto id = ParseInteger(text);
    if (!id || App::AcquisitionSystemName(*id).empty()) return std::nullopt;
    return id;
}

// An empty result of the tick or number parsers stays empty through the conversion to FieldValue,
// which marks the value as refused. Other kinds take the text as it is, so they are never refused
// here.
std::optional<FieldValue> Parse(FieldKind kind, std::string_view text) {
    switch (kind) {
        case FieldKind::CheckBox: return ParseTick(text);
        case FieldKind::Integer: return ParseInteger(text);
        case FieldKind::AcquisitionSystem: return ParseAcquisitionSystem(text);
        default: return FieldValue(std::string(text));
    }
}

const char* Expected(FieldKind kind) {
    switch (kind) {
        case FieldKind::CheckBox: return "1, 0, true or false";
        case FieldKind::Integer: return "a whole number";
        case FieldKind::AcquisitionSystem: return "the name or id of an acquisition system";
        default: return "";
    }
}

// A type without a name (from an old or edited file) shows as its id.
std::string Text(FieldKind kind, const FieldValue& value) {
    if (const bool* tick = std::get_if<bool>(&value)) return *tick ? "1" : "0";
    if (const int32_t* number = std::get_if<int32_t>(&value)) {
        const std::string name = kind == FieldKind::AcquisitionSystem ? App::AcquisitionSystemName(*number) : "";
        return name.empty() ? std::to_string(*number) : name;
    }
    return std::get<std::string>(value);
}

// The command line lists the pages as the main window does, not in project-file order.
template <class Visit>
void ForEachField(Visit visit) {
    for (int32_t page = App::ProjectPage; page < App::ProjectPageCount; ++page)
        for (const ProjectField& field : App::FindProjectPage(page)->fields) visit(page, field);
}

}  // namespace

std::string FieldLines(const App::ProjectParms& project) {
    std::string lines;
    ForEachField([&](int32_t, const ProjectField& field) {
        lines += std::string(field.name) + "=" + Text(field.kind, field.get(project)) + "\n";
    });
    return lines;
}

std::vector<Assignment> ParseAssignments(const std::vector<std::string>& texts) {
    std::vector<Assignment> assignments;
    for (const std::string& text : texts) {
        // Splits at the first equals sign, so the value may hold more: Name=a=b gives Name the
        // value a=b, and Name= gives an empty value.
        const std::size_t equals = text.find('=');
        if (equals == std::string::npos) throw UsageError("expected Field=Value, not \"" + text + "\"");
        const std::string name = text.substr(0, equals);
        const std::string value = text.substr(equals + 1);
        // Field names match exactly. The assignment keeps a pointer into the field table, so it
        // must not outlive that table.
        std::optional<Assignment> named;
        ForEachField([&](int32_t page, const ProjectField& field) {
            if (field.name == name) named = Assignment{page, &field, {}};
        });
        if (!named) throw UsageError("unknown field \"" + name + "\"; corvane show lists the fields");
        // A line break would reach the project file as lines of its own.
        if (Utils::HasControlCharacters(value))
            throw UsageError(name + " cannot hold control characters (tabs, line breaks)");
        // Bytes that are no text would be saved as U+FFFD or refused by the code page later on.
        if (!Platform::IsValidUtf8(value)) throw UsageError(name + " is not valid UTF-8 text");
        std::optional<FieldValue> parsed = Parse(named->field->kind, value);
        if (!parsed) throw UsageError(name + " takes " + Expected(named->field->kind) + ", not \"" + value + "\"");
        named->value = std::move(*parsed);
        assignments.push_back(std::move(*named));
    }
    return assignments;
}

void ApplyAssignments(App::ProjectSession& session, const std::vector<Assignment>& assignments) {
    for (int32_t page = App::ProjectPage; page < App::ProjectPageCount; ++page) {
        // Read anew for each page, since setting an earlier page may have changed fields on this
        // one; a single copy taken before the loop would put the old values back.
        App::ProjectParms edited = session.GetProjectParms();
        bool touched = false;
        for (const Assignment& assignment : assignments) {
            if (assignment.page != page) continue;
            // Assignments to one field run in the given order, so of Name=a Name=b the last one
            // wins.
            assignment.field->set(edited, assignment.value);
            touched = true;
        }
        if (touched) session.SetPageParms(page, edited);
    }
}

}  // namespace Cli
