#include "app/companions/orvello/orvello_writer.h"

#include <cstdint>

#include "app/ini_settings.h"
#include "app/companions/orvello/orvello_project_setup.h"
#include "platform/file_system.h"

namespace App {
namespace {

const std::string General = "GENERAL";
const std::string Qc = "QC";
const std::string Compare = "COMPARE";
const std::string Taste = "TASTE";
const std::string Replay = "REPLAY";
const std::string StreamerShape = "STREAMER_SHAPE";
const std::string RxAnalysis = "RX_ANALYSIS";
const std::string StreamerDepth = "STREAMER_DEPTH";
const std::string Extract = "EXTRACT";
const std::string CoordConvert = "COORD_CONVERT";
const std::string Preplot = "PREPLOT";
const std::string Postplot = "POSTPLOT";
const std::string Tide = "TIDE";
const std::string SteeringSimulator = "STREAMER_STEERING_SIMULATOR";
const std::string SplitFiles = "SPLIT_FILES";
const std::string Merge = "MERGE";
const std::string Intersect = "INTERSECT";

// Orvello keeps its own previous version of a project beside the file, apart
// from the copy that generation makes before asking to overwrite.
Platform::FileResult KeepBackupCopy(const std::string& path) {
    if (!Platform::FileExists(path)) return Platform::FileResult::Success();
    const std::string backup = path + ".bak";
    const Platform::FileResult copied = Platform::CopyFileReplacing(path, backup);
    if (copied) return copied;
    return Platform::FileResult::Failure("Unable to copy " + path + " to " + backup + ": " + copied.reason);
}

void WriteGeneral(IniSettings& store, const orvello_parm_struct& parm) {
    store.WriteString(General, "Projectfolder", parm.Projectfolder);
    store.WriteInteger(General, "Seqstart", parm.seq_parms.Start);
    store.WriteInteger(General, "Seqlen", parm.seq_parms.Length);
    store.WriteBool(General, "Seqfromright", parm.seq_parms.FromRight);
    store.WriteBool(General, "Seqtime", parm.seq_parms.Time);
    store.WriteString(General, "Startdate", parm.seq_parms.StartDate);
    store.WriteBool(General, "AutoUpgrade", parm.AutoUpgrade);
    store.WriteDateTime(General, "UpgradeReminder", parm.UpgradeReminder);
    store.WriteInteger(General, "PrinterIndex", parm.PrinterIndex);
    store.WriteInteger(General, "NumShotsForNodeSearch", parm.NumShotsForNodeSearch);
}

void WriteQc(IniSettings& store, const orvello_parm_struct& parm) {
    store.WriteBool(Qc, "QCIntegrity", parm.QCIntegrity);
    store.WriteBool(Qc, "QCOffsets", parm.QCOffsets);
    store.WriteBool(Qc, "QCNodes", parm.QCNodes);
    store.WriteBool(Qc, "QCStreamerDepths", parm.QCStreamerDepths);
    store.WriteBool(Qc, "QCReceiverInterval", parm.QCReceiverInterval);
    store.WriteBool(Qc, "QCFeather", parm.QCFeather);
    store.WriteString(Qc, "QCRefFile", parm.QCRefFile);
    store.WriteInteger(Qc, "QCSortOptionsCol", parm.QCSortOptionsCol);
    store.WriteBool(Qc, "QCSortOptionsReverse", parm.QCSortOptionsReverse);
    store.WriteString(Qc, "QcIntegrityTxtFile", parm.QcIntegrityTxtFile);
    store.WriteBool(Qc, "QcIntegrityTxtAutoTxtFile", parm.QcIntegrityTxtAutoTxtFile);
    store.WriteInteger(Qc, "Qcnvessels", parm.Qcnvessels);
    store.WriteInteger(Qc, "Qcnstreamers", parm.Qcnstreamers);
    store.WriteInteger(Qc, "Qcnreceivers", parm.Qcnreceivers);
    store.WriteString(Qc, "Qcsourcesequence", parm.Qcsourcesequence);
    store.WriteInteger(Qc, "Qcspinterval", parm.Qcspinterval);
    store.WriteInteger(Qc, "Qcformatchecking", parm.Qcformatchecking);
    store.WriteBool(Qc, "Qcformatcheckstrict", parm.Qcformatcheckstrict);
    store.WriteBool(Qc, "Qcformatcheckallowhires", parm.Qcformatcheckallowhires);
    store.WriteBool(Qc, "QcIntegrityHeaderComparison", parm.QcIntegrityHeaderComparison);
    store.WriteBool(Qc, "QcIntegrityHeaderComparisonIncludeComments", parm.QcIntegrityHeaderComparisonIncludeComments);
    store.WriteBool(Qc, "QcIntegrityCheckEPSG", parm.QcIntegrityCheckEPSG);
    store.WriteString(Qc, "Qcconfigfile", parm.Qcconfigfile);
    store.WriteString(Qc, "Qccsvfile", parm.Qccsvfile);
    store.WriteBool(Qc, "Qcautocsvfile", parm.Qcautocsvfile);
    store.WriteInteger(Qc, "Qcazimuth", parm.Qcazimuth);
    store.WriteBool(Qc, "Runlacqc", parm.Runlacqc);
    store.WriteString(Qc, "Offsetcritfile", parm.Offsetcritfile);
    store.WriteString(Qc, "Qc2Configfile", parm.Qc2Configfile);
    store.WriteString(Qc, "Qc2Csvfile", parm.Qc2Csvfile);
    store.WriteBool(Qc, "Qc2Autocsvfile", parm.Qc2Autocsvfile);
    store.WriteInteger(Qc, "WpQc2", parm.WpQc2);
    store.WriteBool(Qc, "Runlacqc2", parm.Runlacqc2);
    store.WriteString(Qc, "Nodecritfile", parm.Nodecritfile);
    store.WriteString(Qc, "QcFeatherCsvfile", parm.QcFeatherCsvfile);
    store.WriteBool(Qc, "QcFeatherAutocsvfile", parm.QcFeatherAutocsvfile);
    store.WriteInteger(Qc, "QcFeatherWp", parm.QcFeatherWp);
    store.WriteDouble(Qc, "QcFeatherTolerance", parm.QcFeatherTolerance, 2);
}

void WriteCompare(IniSettings& store, const orvello_parm_struct& parm) {
    store.WriteString(Compare, "P190Compfile1", parm.P190Compfile1);
    store.WriteString(Compare, "P190Compfile2", parm.P190Compfile2);
    store.WriteString(Compare, "Compconfigfile", parm.Compconfigfile);
    store.WriteString(Compare, "Compcsvfile", parm.Compcsvfile);
    store.WriteBool(Compare, "Compareautocsvfile", parm.Compareautocsvfile);
    store.WriteBool(Compare, "Compareparselinename", parm.Compareparselinename);
    store.WriteInteger(Compare, "Comparelinenamecol", parm.Comparelinenamecol);
    store.WriteInteger(Compare, "Comparelinenamelen", parm.Comparelinenamelen);
    store.WriteBool(Qc, "Runlaccompare", parm.Runlaccompare);  // a compare setting kept in QC
    store.WriteString(Compare, "Comparecritfile", parm.Comparecritfile);
}

void WriteTaste(IniSettings& store, const orvello_parm_struct& parm) {
    store.WriteString(Taste, "Offsetplotfile", parm.Offsetplotfile);
    store.WriteString(Taste, "Nodeplotfile", parm.Nodeplotfile);
    store.WriteString(Taste, "Compareplotfile", parm.Compareplotfile);
    store.WriteString(Taste, "Streamerdepthplotfile", parm.Streamerdepthplotfile);
    store.WriteBool(Taste, "Absvalscrosslineplots", parm.Absvalscrosslineplots);
}

void WriteReplay(IniSettings& store, const orvello_parm_struct& parm) {
    const window_parms_struct& window = parm.Replaywinparms;
    store.WriteString(Replay, "P190Replayfile1", parm.P190Replayfile1);
    store.WriteString(Replay, "P1ReplayfileInZip1", parm.P1ReplayfileInZip1);
    store.WriteString(Replay, "P190Replayfile2", parm.P190Replayfile2);
    store.WriteString(Replay, "P1ReplayfileInZip2", parm.P1ReplayfileInZip2);
    store.WriteInteger(Replay, "Replaygride", parm.Replaygride);
    store.WriteInteger(Replay, "Replaygridn", parm.Replaygridn);
    store.WriteBool(Replay, "Replayvessels", parm.Replayvessels);
    store.WriteBool(Replay, "Replaysources", parm.Replaysources);
    store.WriteBool(Replay, "Replayzrecords", parm.Replayzrecords);
    store.WriteBool(Replay, "Replaycrecords", parm.Replaycrecords);
    store.WriteBool(Replay, "Replayarecords", parm.Replayarecords);
    store.WriteBool(Replay, "Replaystreamers", parm.Replaystreamers);
    store.WriteBool(Replay, "Replayreceivers", parm.Replayreceivers);
    store.WriteBool(Replay, "Replaytailbuoys", parm.Replaytailbuoys);
    store.WriteBool(Replay, "Replayechosounders", parm.Replayechosounders);
    store.WriteBool(Replay, "ReplayOtherRecords", parm.ReplayOtherRecords);
    store.WriteBool(Replay, "Replaygrid", parm.Replaygrid);
    store.WriteBool(Replay, "Replaylabels", parm.Replaylabels);
    store.WriteBool(Replay, "Replaysurveyline", parm.Replaysurveyline);
    store.WriteBool(Replay, "Replaylinerelative", parm.Replaylinerelative);
    store.WriteInteger(Replay, "Replaytrackbarpos", parm.Replaytrackbarpos);
    store.WriteBool(Replay, "Replayplotstreamerdepths", parm.Replayplotstreamerdepths);
    store.WriteDouble(Replay, "Replaystreamerdepthmin", parm.Replaystreamerdepthmin, 3);
    store.WriteDouble(Replay, "Replaystreamerdepthmax", parm.Replaystreamerdepthmax, 3);
    store.WriteColour(Replay, "Replaystreamerdepthmincol", parm.Replaystreamerdepthmincol);
    store.WriteColour(Replay, "Replaystreamerdepthmaxcol", parm.Replaystreamerdepthmaxcol);
    store.WriteInteger(Replay, "Replaynumgraphicsfiles", static_cast<int32_t>(parm.ReplayGraphicsAttributes.size()));
    store.WriteBool(Replay, "Replayplotextgraphics", parm.Replayplotextgraphics);
    store.WriteGraphicsFiles(Replay, "ReplayGraphicsAttributes", parm.ReplayGraphicsAttributes);
    store.WriteBool(Replay, "Replayplotcoastline", parm.Replayplotcoastline);
    store.WriteInteger(Replay, "ReplaycoastlineResolution", parm.ReplaycoastlineResolution);
    store.WriteBool(Replay, "ReplaycoastlineLimits", parm.ReplaycoastlineLimits);
    store.WriteDouble(Replay, "ReplaycoastlineMinLon", parm.ReplaycoastlineMinLon, 3);
    store.WriteDouble(Replay, "ReplaycoastlineMaxLon", parm.ReplaycoastlineMaxLon, 3);
    store.WriteDouble(Replay, "ReplaycoastlineMinLat", parm.ReplaycoastlineMinLat, 3);
    store.WriteDouble(Replay, "ReplaycoastlineMaxLat", parm.ReplaycoastlineMaxLat, 3);
    store.WriteWindowPlacement(Replay, "Replaywinparms", window.top, window.left, window.height, window.width,
                               window.state, window.visible);
    store.WriteInteger(Replay, "WpReplay", parm.WpReplay);
}

void WriteStreamerShape(IniSettings& store, const orvello_parm_struct& parm) {
    store.WriteString(StreamerShape, "P190Shapefile", parm.P190Shapefile);
    store.WriteString(StreamerShape, "P190ShapefileInZip", parm.P190ShapefileInZip);
    store.WriteBool(StreamerShape, "P190Shapespnumbers", parm.P190Shapespnumbers);
    store.WriteBool(StreamerShape, "P190Shaperxnumbers", parm.P190Shaperxnumbers);
    store.WriteInteger(StreamerShape, "P190Shapespinterval", parm.P190Shapespinterval);
    store.WriteInteger(StreamerShape, "P190Shaperxinterval", parm.P190Shaperxinterval);
}

void WriteRxAnalysis(IniSettings& store, const orvello_parm_struct& parm) {
    store.WriteString(RxAnalysis, "Rxanalysiscsvfile", parm.Rxanalysiscsvfile);
    store.WriteBool(RxAnalysis, "RxAnalysisAutocsvfile", parm.RxAnalysisAutocsvfile);
    store.WriteDouble(RxAnalysis, "RxAnalysisNominal", parm.RxAnalysisNominal, 2);
    store.WriteDouble(RxAnalysis, "RxAnalysisTolerance", parm.RxAnalysisTolerance, 2);
}

void WriteStreamerDepth(IniSettings& store, const orvello_parm_struct& parm) {
    store.WriteBool(StreamerDepth, "SdpUseSdp", parm.SdpUseSdp);
    store.WriteString(StreamerDepth, "SdpSdpfile", parm.SdpSdpfile);
    store.WriteString(StreamerDepth, "SdpCsvfile", parm.SdpCsvfile);
    store.WriteBool(StreamerDepth, "SdpAutocsvfile", parm.SdpAutocsvfile);
    store.WriteDouble(StreamerDepth, "SdpCngdepth", parm.SdpCngdepth, 3);
    store.WriteDouble(StreamerDepth, "SdpSpec", parm.SdpSpec, 1);
    store.WriteDouble(StreamerDepth, "SdpTolerance", parm.SdpTolerance, 10);
    store.WriteBool(StreamerDepth, "SdpRunlac", parm.SdpRunlac);
    store.WriteString(StreamerDepth, "Streamerdepthcritfile", parm.Streamerdepthcritfile);
}

void WriteExtract(IniSettings& store, const orvello_parm_struct& parm) {
    store.WriteString(Extract, "P190Extractfile", parm.P190Extractfile);
    store.WriteString(Extract, "Extractoutputfile", parm.Extractoutputfile);
    store.WriteString(Extract, "Extractconfigfile", parm.Extractconfigfile);
    store.WriteBool(Extract, "Extractsp", parm.Extractsp);
    store.WriteBool(Extract, "Extracttime", parm.Extracttime);
    store.WriteBool(Extract, "Extractrec", parm.Extractrec);
    store.WriteBool(Extract, "Extractll", parm.Extractll);
    store.WriteBool(Extract, "Extracten", parm.Extracten);
    store.WriteBool(Extract, "Extractdepth", parm.Extractdepth);
    store.WriteBool(Extract, "Extractnegatedepth", parm.Extractnegatedepth);
    store.WriteBool(Extract, "Extractname", parm.Extractname);
    store.WriteString(Extract, "Extractdelimiter", parm.Extractdelimiter);
    store.WriteInteger(Extract, "Extractformat", parm.Extractformat);
    store.WriteInteger(Extract, "Extractspint", parm.Extractspint);
    store.WriteBool(Extract, "Extractmodulusinterval", parm.Extractmodulusinterval);
    store.WriteBool(Extract, "ExtractRxNumsReverse", parm.ExtractRxNumsReverse);
    store.WriteBool(Extract, "ExtractRxNumsRenumber", parm.ExtractRxNumsRenumber);
    store.WriteBool(Extract, "ExtractRxNumsRenumberReverse", parm.ExtractRxNumsRenumberReverse);
    store.WriteInteger(Extract, "ExtractRxNumsRenumberStart", parm.ExtractRxNumsRenumberStart);
    store.WriteInteger(Extract, "ExtractRxNumsRenumberIncrement", parm.ExtractRxNumsRenumberIncrement);
    store.WriteBool(Extract, "ExtractRxNumsRenumberRestart", parm.ExtractRxNumsRenumberRestart);
}

void WriteCoordConvert(IniSettings& store, const orvello_parm_struct& parm) {
    store.WriteString(CoordConvert, "Convertdir", parm.Convertdir);
    store.WriteString(CoordConvert, "OutputFilenameModifier", parm.OutputFilenameModifier);
    store.WriteBool(CoordConvert, "UseGeogCoords", parm.UseGeogCoords);
    store.WriteBool(CoordConvert, "UseIntegerNorthings", parm.UseIntegerNorthings);
    store.WriteBool(CoordConvert, "IncludeCrsInFilename", parm.IncludeCrsInFilename);
    store.WriteBool(CoordConvert, "AddProcessingComments", parm.AddProcessingComments);
    store.WriteInteger(CoordConvert, "CrsFromCode", parm.CrsFromCode);
    store.WriteInteger(CoordConvert, "CrsFromDBSource", parm.CrsFromDBSource);
    store.WriteInteger(CoordConvert, "CrsToCode", parm.CrsToCode);
    store.WriteInteger(CoordConvert, "CrsToDBSource", parm.CrsToDBSource);
    store.WriteInteger(CoordConvert, "OpCode", parm.OpCode);
    store.WriteInteger(CoordConvert, "OpDBSource", parm.OpDBSource);
    store.WriteBool(CoordConvert, "ApplyWGS84Transformation", parm.ApplyWGS84Transformation);
    store.WriteInteger(CoordConvert, "OpCodeWGS84Input", parm.OpCodeWGS84Input);
    store.WriteInteger(CoordConvert, "OpWGS84InputDBSource", parm.OpWGS84InputDBSource);
    store.WriteInteger(CoordConvert, "OpCodeWGS84Output", parm.OpCodeWGS84Output);
    store.WriteInteger(CoordConvert, "OpWGS84OutputDBSource", parm.OpWGS84OutputDBSource);
}

void WritePreplot(IniSettings& store, const orvello_parm_struct& parm) {
    store.WriteString(Preplot, "Preplotparmfile", parm.Preplotparmfile);
}

void WritePostplot(IniSettings& store, const orvello_parm_struct& parm) {
    store.WriteString(Postplot, "NodeConfigFile", parm.NodeConfigFile);
    store.WriteInteger(Postplot, "CrsCode", parm.CrsCode);
    store.WriteInteger(Postplot, "CrsDBSource", parm.CrsDBSource);
}

void WriteTide(IniSettings& store, const orvello_parm_struct& parm) {
    store.WriteString(Tide, "Tidep190Folder", parm.Tidep190Folder);
}

void WriteSteeringSimulator(IniSettings& store, const orvello_parm_struct& parm) {
    store.WriteString(SteeringSimulator, "SssFilenameMod", parm.SssFilenameMod);
    store.WriteBool(SteeringSimulator, "SssDirectionSource", parm.SssDirectionSource);
    store.WriteDouble(SteeringSimulator, "SssDirection", parm.SssDirection, 3);
    store.WriteDouble(SteeringSimulator, "SssAngle", parm.SssAngle, 3);
    store.WriteBool(SteeringSimulator, "SssRotate", parm.SssRotate);
    store.WriteBool(SteeringSimulator, "SssStraighten", parm.SssStraighten);
    store.WriteBool(SteeringSimulator, "SssParallel", parm.SssParallel);
}

void WriteSplitFiles(IniSettings& store, const orvello_parm_struct& parm) {
    store.WriteString(SplitFiles, "SplitProjectFile", parm.SplitProjectFile);
    store.WriteStringList(SplitFiles, "SplitRecentProjectFiles", parm.SplitRecentProjectFiles, true);
}

void WriteMerge(IniSettings& store, const orvello_parm_struct& parm) {
    store.WriteString(Merge, "MergeProjectName", parm.MergeProjectName);
}

void WriteIntersect(IniSettings& store, const orvello_parm_struct& parm) {
    store.WriteInteger(Intersect, "intersect_rec_type", parm.intersect_rec_type);
    store.WriteInteger(Intersect, "intersect_output_format", parm.intersect_output_format);
    store.WriteBool(Intersect, "intersect_include_sps_type", parm.intersect_include_sps_type);
    store.WriteBool(Intersect, "intersect_include_reverse", parm.intersect_include_reverse);
    store.WriteString(Intersect, "intersect_output_file_path", parm.intersect_output_file_path);
}

void WriteSections(IniSettings& store, const orvello_parm_struct& parm) {
    WriteGeneral(store, parm);
    WriteQc(store, parm);
    WriteCompare(store, parm);
    WriteTaste(store, parm);
    WriteReplay(store, parm);
    WriteStreamerShape(store, parm);
    WriteRxAnalysis(store, parm);
    WriteStreamerDepth(store, parm);
    WriteExtract(store, parm);
    WriteCoordConvert(store, parm);
    WritePreplot(store, parm);
    WritePostplot(store, parm);
    WriteTide(store, parm);
    WriteSteeringSimulator(store, parm);
    WriteSplitFiles(store, parm);
    WriteMerge(store, parm);
    WriteIntersect(store, parm);
}

}  // namespace

WriteResult WriteProjectFile(const std::string& path, const orvello_parm_struct& parm) {
    if (const Platform::FileResult backup = KeepBackupCopy(path); !backup)
        return WriteResult::BackupFailed(backup.reason);
    IniSettings store(path);
    if (!store.IsOpen()) return WriteResult::NotWritten(store.LastError());
    WriteSections(store, parm);
    return WriteResult::Saved(store.Save());
}

WriteResult WriteOrvelloProjectFile(const ProjectParms& project, const ProjectFileTarget& target) {
    orvello_main_parm_struct main;
    main.project_folder = project.Orvello.ProjectFolder;
    main.seq_parms = {project.Orvello.SeqStart, project.Orvello.SeqLength, project.Orvello.SeqFromRight, false, ""};
    orvello_parm_struct parm;
    SetupNewProject(main, parm);
    return WriteProjectFile(target.path, parm);
}

}  // namespace App
