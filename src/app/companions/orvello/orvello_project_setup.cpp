#include "app/companions/orvello/orvello_project_setup.h"

#include <string>

#include "app/companions/orvello/orvello_description.h"
#include "app/companions/orvello/orvello_file_names.h"

namespace App {
namespace {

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

    std::string OutputCsv(int32_t id) const { return output + "\\" + ConfigFileBaseName(id) + ".csv"; }
    std::string CriteriaFile(int32_t id) const { return database + "\\default." + CriteriaFileExtension(id); }
    std::string PlotFile(int32_t id) const { return database + "\\default." + PlotFileExtension(id); }
};

}  // namespace

void NameProjectFiles(orvello_parm_struct& parm) {
    const OrvelloFolders folders(parm.Projectfolder);

    parm.QcIntegrityTxtFile = folders.reports + "\\" + ConfigFileBaseName(ofIntegrity) + ".txt";
    parm.Qcconfigfile = folders.configs + "\\offsets.01.config";
    parm.Qccsvfile = folders.OutputCsv(ofOffsets);
    parm.Qc2Configfile = folders.configs + "\\nodes.01.config";
    parm.Qc2Csvfile = folders.OutputCsv(ofNodes);
    parm.SdpCsvfile = folders.OutputCsv(ofStreamerDepth);
    parm.Rxanalysiscsvfile = folders.OutputCsv(ofRxInterval);
    parm.QcFeatherCsvfile = folders.OutputCsv(ofFeather);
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
    parm.Extractconfigfile = folders.configs + "\\extract.01.config";
    parm.NodeConfigFile = folders.configs + "\\postplot.01.config";
}

}  // namespace App
