/*
 * Checks how a new Orvello project record is filled from the main parameters and how its file
 * names are built. SetUpFor runs App::SetupNewProject with just a project folder, and a table of
 * member pointers compares the derived names. A further test starts from a record with old values,
 * to separate what is taken from the main parameters from what is reset. The last one covers the
 * lookup tables that turn an id into a base name or a file extension, pieces that reappear in the
 * derived names.
 */
#include "app/companions/orvello/orvello_project_setup.h"

#include <gtest/gtest.h>

#include <string>

#include "app/companions/orvello/orvello_file_names.h"

namespace {

using App::orvello_parm_struct;
using TextField = std::string orvello_parm_struct::*;

// Pairs a field of the record with its expected text. The member pointer lets one loop check all
// rows, and key names the field in the trace when a row fails.
struct DerivedName {
    const char* key;
    TextField field;
    const char* value;
};

// Sets nothing but the folder and leaves the other main parameters at their defaults, so the names
// checked depend on the folder alone.
orvello_parm_struct SetUpFor(const std::string& projectFolder) {
    App::orvello_main_parm_struct main;
    main.project_folder = projectFolder;
    orvello_parm_struct parm;
    App::SetupNewProject(main, parm);
    return parm;
}

// The expected values come in three kinds. Most are the folder plus a subfolder and a file name,
// such as Configs with offsets.01.config; some fields hold the bare folder; Extractoutputfile is
// the text $_extracted with no folder in front.
TEST(OrvelloProjectSetup, EveryFileIsNamedInsideTheProjectFolder) {
    const DerivedName names[] = {
        {"QcIntegrityTxtFile", &orvello_parm_struct::QcIntegrityTxtFile, "D:\\Surveys\\A\\Reports\\integrity.txt"},
        {"Qcconfigfile", &orvello_parm_struct::Qcconfigfile, "D:\\Surveys\\A\\Configs\\offsets.01.config"},
        {"Qccsvfile", &orvello_parm_struct::Qccsvfile, "D:\\Surveys\\A\\Output\\offsets.csv"},
        {"Qc2Configfile", &orvello_parm_struct::Qc2Configfile, "D:\\Surveys\\A\\Configs\\nodes.01.config"},
        {"Qc2Csvfile", &orvello_parm_struct::Qc2Csvfile, "D:\\Surveys\\A\\Output\\nodes.csv"},
        {"SdpCsvfile", &orvello_parm_struct::SdpCsvfile, "D:\\Surveys\\A\\Output\\streamer_depth.csv"},
        {"Rxanalysiscsvfile", &orvello_parm_struct::Rxanalysiscsvfile, "D:\\Surveys\\A\\Output\\rx_interval.csv"},
        {"QcFeatherCsvfile", &orvello_parm_struct::QcFeatherCsvfile, "D:\\Surveys\\A\\Output\\feather.csv"},
        {"P190Compfile1", &orvello_parm_struct::P190Compfile1, "D:\\Surveys\\A"},
        {"P190Compfile2", &orvello_parm_struct::P190Compfile2, "D:\\Surveys\\A"},
        {"Compconfigfile", &orvello_parm_struct::Compconfigfile, "D:\\Surveys\\A\\Configs\\compare.01.config"},
        {"Compcsvfile", &orvello_parm_struct::Compcsvfile, "D:\\Surveys\\A\\Output\\compare.csv"},
        {"Offsetplotfile", &orvello_parm_struct::Offsetplotfile, "D:\\Surveys\\A\\Database\\default.opf"},
        {"Nodeplotfile", &orvello_parm_struct::Nodeplotfile, "D:\\Surveys\\A\\Database\\default.npf"},
        {"Compareplotfile", &orvello_parm_struct::Compareplotfile, "D:\\Surveys\\A\\Database\\default.cpf"},
        {"Streamerdepthplotfile", &orvello_parm_struct::Streamerdepthplotfile,
         "D:\\Surveys\\A\\Database\\default.sdpf"},
        {"Offsetcritfile", &orvello_parm_struct::Offsetcritfile, "D:\\Surveys\\A\\Database\\default.ocf"},
        {"Nodecritfile", &orvello_parm_struct::Nodecritfile, "D:\\Surveys\\A\\Database\\default.ncf"},
        {"Comparecritfile", &orvello_parm_struct::Comparecritfile, "D:\\Surveys\\A\\Database\\default.ccf"},
        {"Streamerdepthcritfile", &orvello_parm_struct::Streamerdepthcritfile,
         "D:\\Surveys\\A\\Database\\default.sdcf"},
        {"P190Replayfile1", &orvello_parm_struct::P190Replayfile1, "D:\\Surveys\\A"},
        {"P190Replayfile2", &orvello_parm_struct::P190Replayfile2, "D:\\Surveys\\A"},
        {"P190Shapefile", &orvello_parm_struct::P190Shapefile, "D:\\Surveys\\A"},
        {"P190Extractfile", &orvello_parm_struct::P190Extractfile, "D:\\Surveys\\A"},
        {"Convertdir", &orvello_parm_struct::Convertdir, "D:\\Surveys\\A"},
        {"Extractconfigfile", &orvello_parm_struct::Extractconfigfile, "D:\\Surveys\\A\\Configs\\extract.01.config"},
        {"Extractoutputfile", &orvello_parm_struct::Extractoutputfile, "$_extracted"},
        {"NodeConfigFile", &orvello_parm_struct::NodeConfigFile, "D:\\Surveys\\A\\Configs\\postplot.01.config"},
    };
    const orvello_parm_struct parm = SetUpFor("D:\\Surveys\\A");
    for (const DerivedName& name : names) {
        SCOPED_TRACE(name.key);
        // Member selection with a dot binds tighter than the member pointer operator, so this
        // reads as parm.*(name.field) and needs no brackets.
        EXPECT_EQ(parm.*name.field, name.value);
    }
}

TEST(OrvelloProjectSetup, AnEmptyProjectFolderGivesNamesFromTheRoot) {
    const orvello_parm_struct parm = SetUpFor("");

    EXPECT_EQ(parm.Qcconfigfile, "\\Configs\\offsets.01.config");
    EXPECT_EQ(parm.Qccsvfile, "\\Output\\offsets.csv");
    EXPECT_EQ(parm.Offsetcritfile, "\\Database\\default.ocf");
    EXPECT_EQ(parm.QcIntegrityTxtFile, "\\Reports\\integrity.txt");
    EXPECT_EQ(parm.P190Compfile1, "");
    EXPECT_EQ(parm.Extractoutputfile, "$_extracted");
}

TEST(OrvelloProjectSetup, TheRecordStartsAfreshWithOnlyTheGivenValuesTaken) {
    orvello_parm_struct parm;
    // The values set from here to the recent files differ from what is expected after setup, so a
    // field that was left alone would be noticed.
    parm.QCFeather = true;
    parm.Qcsourcesequence = "3";
    parm.Tidep190Folder = "C:\\Tides";
    parm.ReplayGraphicsAttributes.push_back({"C:\\coast.shp", true, 1, 1});
    parm.SplitRecentProjectFiles = {"C:\\a.spl", "C:\\b.spl"};
    App::orvello_main_parm_struct main;
    main.project_folder = "D:\\P";
    // Designated initializers have to follow the declaration order of the members, so reordering
    // that struct breaks this line.
    main.seq_parms = {.Start = 7, .Length = 2, .FromRight = false, .Time = true, .StartDate = "2024-01-31"};
    main.num_shots_for_node_search = 25;

    App::SetupNewProject(main, parm);

    EXPECT_EQ(parm.Projectfolder, "D:\\P");
    EXPECT_EQ(parm.seq_parms.Start, 7);
    EXPECT_EQ(parm.seq_parms.Length, 2);
    EXPECT_FALSE(parm.seq_parms.FromRight);
    EXPECT_TRUE(parm.seq_parms.Time);
    EXPECT_EQ(parm.seq_parms.StartDate, "2024-01-31");
    EXPECT_EQ(parm.NumShotsForNodeSearch, 25);
    EXPECT_FALSE(parm.QCFeather);
    // The old "3" gives way to the default "1,2" rather than to empty text, so a reset does not
    // mean clearing each field.
    EXPECT_EQ(parm.Qcsourcesequence, "1,2");
    EXPECT_EQ(parm.Tidep190Folder, "");
    EXPECT_TRUE(parm.ReplayGraphicsAttributes.empty());
    EXPECT_TRUE(parm.SplitRecentProjectFiles.empty());
}

// Ids 0 to 3 have an entry in all three tables, while 5, 8 and 9 have only a base name. The gaps
// 4, 6 and 7 and the values just outside, -1 and 10, have to give empty text. For id 0, offsets
// leads to offsets.01.config, and ocf and opf lead to default.ocf and default.opf.
TEST(OrvelloFileNames, TablesKnowTheirIdsAndGiveEmptyTextForOthers) {
    struct Row {
        int32_t id;
        const char* base;
        const char* criteria;
        const char* plot;
    };
    const Row rows[] = {
        {-1, "", "", ""},
        {0, "offsets", "ocf", "opf"},
        {1, "nodes", "ncf", "npf"},
        {2, "compare", "ccf", "cpf"},
        {3, "streamer_depth", "sdcf", "sdpf"},
        {4, "", "", ""},
        {5, "rx_interval", "", ""},
        {6, "", "", ""},
        {7, "", "", ""},
        {8, "integrity", "", ""},
        {9, "feather", "", ""},
        {10, "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(App::ConfigFileBaseName(row.id), row.base);
        EXPECT_EQ(App::CriteriaFileExtension(row.id), row.criteria);
        EXPECT_EQ(App::PlotFileExtension(row.id), row.plot);
    }
}

}  // namespace
