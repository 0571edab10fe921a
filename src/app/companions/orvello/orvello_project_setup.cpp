/*
 * Turns the few values given for a new Orvello project into a complete record. The record is
 * reset, the given values are copied in, and the file names are then derived from the project
 * folder by joining it with the fixed sub-folder names and the name tables. Nothing here touches
 * the disk.
 */
#include "app/companions/orvello/orvello_project_setup.h"

#include <string>

#include "app/companions/orvello/orvello_description.h"
#include "app/companions/orvello/orvello_file_names.h"

namespace App {
namespace {

// Holds the four sub-folder paths, joined once from the project folder. The separator is added
// without a check, so a project folder ending in "\" gives a doubled one.
struct OrvelloFolders {
    std::string configs;
    std::string database;
    std::string output;
    std::string reports;

    explicit OrvelloFolders(const std::string& projectFolder)
        : configs(projectFolder + "\\" + OrvelloConfigsFolder),
          database(projectFolder + "\\" + OrvelloDatabaseFolder),
          output(projectFolder + "\\" + OrvelloOutputFolder),
          reports(projectFolder + "\\" + OrvelloReportsFolder) {}

    // For the folder C:\Job, ofOffsets gives C:\Job\Output\offsets.csv.
    std::string OutputCsv(int32_t id) const { return output + "\\" + ConfigFileBaseName(id) + ".csv"; }
    // Expects one of the four ids that have an extension: ofNodes in C:\Job gives
    // C:\Job\Database\default.ncf.
    std::string CriteriaFile(int32_t id) const { return database + "\\default." + CriteriaFileExtension(id); }
    std::string PlotFile(int32_t id) const { return database + "\\default." + PlotFileExtension(id); }
};

void NameProjectFiles(orvello_parm_struct& parm) {
    // A reference into parm itself, which holds because Projectfolder is not assigned in this
    // function.
    const std::string& pf = parm.Projectfolder;
    const OrvelloFolders folders(pf);

    parm.QcIntegrityTxtFile = folders.reports + "\\" + ConfigFileBaseName(ofIntegrity) + ".txt";
    // The configuration names are spelled out here, so a change in ConfigFileBaseName renames the
    // .csv files but not these.
    parm.Qcconfigfile = folders.configs + "\\offsets.01.config";
    parm.Qccsvfile = folders.OutputCsv(ofOffsets);
    parm.Qc2Configfile = folders.configs + "\\nodes.01.config";
    parm.Qc2Csvfile = folders.OutputCsv(ofNodes);
    parm.SdpCsvfile = folders.OutputCsv(ofStreamerDepth);
    parm.Rxanalysiscsvfile = folders.OutputCsv(ofRxInterval);
    parm.QcFeatherCsvfile = folders.OutputCsv(ofFeather);
    parm.P190Compfile1 = pf;
    parm.P190Compfile2 = pf;
    parm.Compconfigfile = folders.configs + "\\compare.01.config";
    parm.Compcsvfile = folders.OutputCsv(ofCompare);
    parm.Offsetplotfile = folders.PlotFile(ofOffsets);
    parm.Nodeplotfile = folders.PlotFile(ofNodes);
    parm.Compareplotfile = folders.PlotFile(ofCompare);
    parm.Streamerdepthplotfile = folders.PlotFile(ofStreamerDepth);
    parm.Offsetcritfile = folders.CriteriaFile(ofOffsets);
    parm.Nodecritfile = folders.CriteriaFile(ofNodes);
    parm.Comparecritfile = folders.CriteriaFile(ofCompare);
    parm.Streamerdepthcritfile = folders.CriteriaFile(ofStreamerDepth);
    parm.P190Replayfile1 = pf;
    parm.P190Replayfile2 = pf;
    parm.P190Shapefile = pf;
    parm.P190Extractfile = pf;
    parm.Convertdir = pf;
    parm.Extractconfigfile = folders.configs + "\\extract.01.config";
    // Unlike the other names set here, this one carries no folder.
    parm.Extractoutputfile = "$_extracted";
    parm.NodeConfigFile = folders.configs + "\\postplot.01.config";
}

}  // namespace

// The order matters: the reset would wipe anything copied earlier, and NameProjectFiles reads the
// Projectfolder set just before it.
void SetupNewProject(const orvello_main_parm_struct& main, orvello_parm_struct& parm) {
    parm = orvello_parm_struct{};
    parm.Projectfolder = main.project_folder;
    parm.seq_parms = main.seq_parms;
    parm.NumShotsForNodeSearch = main.num_shots_for_node_search;
    NameProjectFiles(parm);
}

}  // namespace App
