#pragma once
// The Orvello project records. Every default below is the one a new Orvello
// project has and is part of the file format: Orvello starts from these values
// in every project file Corvane creates.
//
// orvello_parm_struct holds one field per key of the project file, in the order
// of the keys within each section, except where a field's comment says
// otherwise. Field names are the key names.

#include <cstdint>
#include <string>
#include <vector>

#include "app/ini_settings.h"
#include "app/project_parms.h"
#include "app/window_parms.h"
#include "utils/date_time.h"

namespace App {

// The values an integrated project gives to Orvello.
struct orvello_main_parm_struct {
    std::string project_folder;
    SeqParms seq_parms;
    int32_t num_shots_for_node_search = 10;
};

struct orvello_parm_struct {
    // GENERAL
    std::string Projectfolder;
    SeqParms seq_parms;  // Seqstart, Seqlen, Seqfromright, Seqtime, Startdate
    bool AutoUpgrade = false;
    Utils::DateTime UpgradeReminder = Utils::ZeroDateTime();
    int32_t PrinterIndex = 0;
    int32_t NumShotsForNodeSearch = 10;

    // QC
    bool QCIntegrity = true;
    bool QCOffsets = true;
    bool QCNodes = true;
    bool QCStreamerDepths = false;
    bool QCReceiverInterval = false;
    bool QCFeather = false;
    std::string QCRefFile;
    int32_t QCSortOptionsCol = 3;
    bool QCSortOptionsReverse = false;
    std::string QcIntegrityTxtFile;
    bool QcIntegrityTxtAutoTxtFile = true;
    int32_t Qcnvessels = 1;
    int32_t Qcnstreamers = 0;
    int32_t Qcnreceivers = 0;
    std::string Qcsourcesequence = "1,2";
    int32_t Qcspinterval = 1;
    int32_t Qcformatchecking = 2;
    // The record keeps the three integrity options before the two format-check
    // flags; the file writes the flags first.
    bool QcIntegrityHeaderComparison = true;
    bool QcIntegrityHeaderComparisonIncludeComments = false;
    bool QcIntegrityCheckEPSG = true;
    bool Qcformatcheckstrict = false;
    bool Qcformatcheckallowhires = false;
    std::string Qcconfigfile;
    std::string Qccsvfile;
    bool Qcautocsvfile = true;
    int32_t Qcazimuth = 0;
    bool Runlacqc = false;
    std::string Offsetcritfile;
    std::string Qc2Configfile;
    std::string Qc2Csvfile;
    bool Qc2Autocsvfile = true;
    bool Runlacqc2 = false;  // written after WpQc2
    std::string Nodecritfile;
    int32_t WpQc2 = 1;
    std::string QcFeatherCsvfile;
    bool QcFeatherAutocsvfile = true;
    int32_t QcFeatherWp = 1;
    double QcFeatherTolerance = 10.0;

    // COMPARE
    std::string P190Compfile1;
    std::string P190Compfile2;
    std::string Compconfigfile;
    std::string Compcsvfile;
    bool Compareautocsvfile = true;
    bool Compareparselinename = false;
    int32_t Comparelinenamecol = 0;
    int32_t Comparelinenamelen = 0;
    bool Runlaccompare = false;  // a compare setting, but its key lives in QC
    std::string Comparecritfile;

    // TASTE
    std::string Offsetplotfile;
    std::string Nodeplotfile;
    std::string Compareplotfile;
    std::string Streamerdepthplotfile;
    bool Absvalscrosslineplots = true;

    // REPLAY
    std::string P190Replayfile1;
    std::string P1ReplayfileInZip1;
    std::string P190Replayfile2;
    std::string P1ReplayfileInZip2;
    int32_t Replaygride = 1000;
    int32_t Replaygridn = 1000;
    bool Replayvessels = true;
    bool Replaysources = true;
    bool Replayzrecords = false;
    bool Replaycrecords = false;
    bool Replayarecords = false;
    bool Replaystreamers = false;
    bool Replayreceivers = true;
    bool Replaytailbuoys = true;
    bool Replayechosounders = true;
    bool ReplayOtherRecords = true;
    bool Replaygrid = true;
    bool Replaylabels = false;
    bool Replaysurveyline = true;
    bool Replaylinerelative = false;
    int32_t Replaytrackbarpos = 999;
    bool Replayplotstreamerdepths = false;
    double Replaystreamerdepthmin = 0.0;
    double Replaystreamerdepthmax = 0.0;
    uint32_t Replaystreamerdepthmincol = 0x000000FF;  // red
    uint32_t Replaystreamerdepthmaxcol = 0x00FF0000;  // blue
    // Replaynumgraphicsfiles is the size of ReplayGraphicsAttributes.
    bool Replayplotextgraphics = false;
    std::vector<GraphicsFileAttributes> ReplayGraphicsAttributes;
    bool Replayplotcoastline = false;
    int32_t ReplaycoastlineResolution = 0;
    bool ReplaycoastlineLimits = false;
    // Whole degrees, though Orvello reads them as reals.
    int32_t ReplaycoastlineMinLon = 0;
    int32_t ReplaycoastlineMaxLon = 0;
    int32_t ReplaycoastlineMinLat = 0;
    int32_t ReplaycoastlineMaxLat = 0;
    window_parms_struct Replaywinparms{.top = 0, .left = 0, .height = 400, .width = 600, .state = 0, .visible = true};
    int32_t WpReplay = 0;

    // STREAMER_SHAPE
    std::string P190Shapefile;
    std::string P190ShapefileInZip;
    bool P190Shapespnumbers = false;
    bool P190Shaperxnumbers = false;
    int32_t P190Shapespinterval = 0;
    int32_t P190Shaperxinterval = 0;

    // RX_ANALYSIS
    std::string Rxanalysiscsvfile;
    bool RxAnalysisAutocsvfile = true;
    double RxAnalysisNominal = 12.5;
    double RxAnalysisTolerance = 1.0;

    // STREAMER_DEPTH
    bool SdpUseSdp = false;
    std::string SdpSdpfile;
    std::string SdpCsvfile;
    bool SdpAutocsvfile = true;
    double SdpCngdepth = 0.0;
    double SdpSpec = 10.0;
    double SdpTolerance = 1.0;
    std::string Streamerdepthcritfile;  // written after SdpRunlac
    bool SdpRunlac = false;

    // EXTRACT
    std::string P190Extractfile;
    std::string Extractoutputfile;
    std::string Extractconfigfile;
    bool Extractsp = false;
    bool Extracttime = false;
    bool Extractrec = false;
    bool Extractll = false;
    bool Extracten = false;
    bool Extractdepth = false;
    bool Extractnegatedepth = false;
    bool Extractname = false;
    std::string Extractdelimiter = ",";
    int32_t Extractformat = 0;
    int32_t Extractspint = 1;
    bool Extractmodulusinterval = true;
    bool ExtractRxNumsReverse = false;
    bool ExtractRxNumsRenumber = false;
    bool ExtractRxNumsRenumberReverse = false;
    int32_t ExtractRxNumsRenumberStart = 1;
    int32_t ExtractRxNumsRenumberIncrement = 1;
    bool ExtractRxNumsRenumberRestart = false;

    // COORD_CONVERT
    std::string Convertdir;
    std::string OutputFilenameModifier = "convert";
    bool UseGeogCoords = false;
    bool UseIntegerNorthings = false;
    bool IncludeCrsInFilename = true;
    bool AddProcessingComments = true;
    int32_t CrsFromCode = 0;
    int32_t CrsFromDBSource = 2;
    int32_t CrsToCode = 0;
    int32_t CrsToDBSource = 2;
    int32_t OpCode = 0;
    int32_t OpDBSource = 2;
    bool ApplyWGS84Transformation = false;
    int32_t OpCodeWGS84Input = 0;
    int32_t OpWGS84InputDBSource = 2;
    int32_t OpCodeWGS84Output = 0;
    int32_t OpWGS84OutputDBSource = 2;

    // PREPLOT
    std::string Preplotparmfile;

    // POSTPLOT
    std::string NodeConfigFile;
    int32_t CrsCode = 0;
    int32_t CrsDBSource = 2;

    // TIDE
    std::string Tidep190Folder;

    // STREAMER_STEERING_SIMULATOR
    std::string SssFilenameMod;
    bool SssDirectionSource = false;
    double SssDirection = 0.0;
    double SssAngle = 0.0;
    bool SssRotate = false;
    bool SssStraighten = false;
    bool SssParallel = false;

    // SPLIT_FILES
    std::string SplitProjectFile;
    std::vector<std::string> SplitRecentProjectFiles;

    // MERGE
    std::string MergeProjectName;

    // INTERSECT
    int32_t intersect_rec_type = 2;
    int32_t intersect_output_format = 0;
    bool intersect_include_sps_type = false;
    bool intersect_include_reverse = false;
    std::string intersect_output_file_path;
};

}  // namespace App
