/*
 * Turns a filled proj_parms_struct into the keys of a Kestrin project file.
 * KestrinProjectFile::Write opens one store and hands it, with the same record, to a function per
 * section; a single save follows at the end. The section functions expect the store to be open and
 * report nothing back, so the result rests on the opening and the save alone.
 * WriteKestrinProjectFile comes before all this: it lays the project's values over a record of
 * defaults and passes that record on.
 */
#include "app/companions/kestrin/kestrin_writer.h"

#include <utility>

#include "app/companions/kestrin/kestrin_ini_settings.h"

namespace App {
namespace {

using Store = KestrinProjectFileIniSettings;

// Narrows the container's size to the 32-bit integer the store writes, so a count must stay within
// 2147483647.
int32_t CountOf(const auto& items) { return static_cast<int32_t>(items.size()); }

void WriteApplication(Store& store, const proj_parms_struct& parms) {
    store.WriteDouble("APPLICATION", "Version", parms.version, 2);
}

void WriteProject(Store& store, const proj_parms_struct& parms) {
    const std::string section = "PROJECT";
    store.WriteString(section, "NAME", parms.name);
    store.WriteString(section, "DIR", parms.dir);
}

void WriteFiles(Store& store, const proj_parms_struct& parms) {
    const std::string section = "FILES";
    store.WriteString(section, "S_Folder", parms.s_folder);
    store.WriteString(section, "R_Folder", parms.r_folder);
    store.WriteString(section, "X_Folder", parms.x_folder);
    store.WriteString(section, "A_Folder", parms.a_folder);
    store.WriteString(section, "Graphics_File", parms.graphics_file);
    // File lists do not clear what an earlier save left. If a file with five S_Files is rewritten
    // with two, the keys starting 2_ to 4_ stay, and only S_Files_Count tells a reader to stop
    // after the second.
    store.WriteFileList(section, "S_Files", parms.s_files);
    store.WriteFileList(section, "R_Files", parms.r_files);
    store.WriteFileList(section, "X_Files", parms.x_files);
    store.WriteFileList(section, "A_Files", parms.a_files);
    store.WriteFileList(section, "Graphics_Files", parms.graphics_files);
}

void WriteStations(Store& store, const proj_parms_struct& parms) {
    const std::string section = "STATIONS";
    store.WriteColour(section, "Source_Colour", parms.source_colour);
    store.WriteColour(section, "Active_Source_Colour", parms.active_source_colour);
    store.WriteColour(section, "Receiver_Colour", parms.receiver_colour);
    store.WriteColour(section, "Active_Receiver_Colour", parms.active_receiver_colour);
    store.WriteColour(section, "Aux_Pnt_Colour", parms.aux_pnt_colour);
    store.WriteColour(section, "Kl_Colour", parms.kl_colour);
    store.WriteColour(section, "Selected_Pnt_Colour", parms.selected_pnt_colour);
    store.WriteColour(section, "Background_Colour", parms.background_colour);
    store.WriteBool(section, "Use_Index_Colours", parms.use_index_colours);
}

void WriteKilledStations(Store& store, const proj_parms_struct& parms) {
    const std::string section = "KILLED_STATIONS";
    store.WriteStringList(section, "Killed_Codes", parms.killed_codes, true);
    store.WriteIntegerList(section, "Killed_Indexes", parms.killed_indexes);
}

void WriteColourKeySection(Store& store, const proj_parms_struct& parms) {
    const std::string section = "COLOUR_KEYS";
    store.WriteInteger(section, "Active_Key_Num", parms.active_key_num);
    // The table has a fixed size and no count key: all 9 × 20 entries go out on each save, from
    // 0_0_Colour_Key_Values_Colour to 8_19_Colour_Key_Values_Value, so no entry of an earlier save
    // survives among them.
    store.WriteColourKeys(section, "Colour_Key_Values", parms.colour_key_values);
    // This list and the next put the index last and have a count, as in Index_Colour_Count and
    // Index_Colour_0; their older numbered keys are cleared first.
    store.WriteColourArray(section, "Index_Colour", parms.index_colour);
    store.WriteIntegerArrayList(section, "Num_Colour_Keys", parms.num_colour_keys);
    store.WriteBool(section, "Attribute_Plot_Exceptions", parms.attribute_plot_exceptions);
}

void WriteScan(Store& store, const proj_parms_struct& parms) {
    const std::string section = "SCAN";
    store.WriteBool(section, "Check_Sources", parms.check_sources);
    store.WriteBool(section, "Check_Receivers", parms.check_receivers);
    store.WriteBool(section, "Check_Relational", parms.check_relational);
    store.WriteBool(section, "Check_Integrity", parms.check_integrity);
    store.WriteBool(section, "Check_Line_Increment", parms.check_line_increment);
    store.WriteBool(section, "Check_Point_Increment", parms.check_point_increment);
    store.WriteBool(section, "Check_Time_Increment", parms.check_time_increment);
    store.WriteBool(section, "List_Missing_Points", parms.list_missing_points);
    store.WriteBool(section, "Count_Valid_Killed_Points", parms.count_valid_killed_points);
    store.WriteBool(section, "Check_First_Index", parms.check_first_index);
    store.WriteBool(section, "Check_Index_Increment", parms.check_index_increment);
    store.WriteBool(section, "List_Index_Ranges", parms.list_index_ranges);
    store.WriteBool(section, "Check_Instrument_Codes", parms.check_instrument_codes);
    store.WriteBool(section, "Check_Format", parms.check_format);
    store.WriteBool(section, "Check_Header_Records", parms.check_header_records);
    store.WriteBool(section, "Check_Data_Records", parms.check_data_records);
    store.WriteBool(section, "Strict_Format_Check", parms.strict_format_check);
    store.WriteBool(section, "Semicolon_Check", parms.semicolon_check);
    store.WriteBool(section, "Microsecond_Time", parms.microsecond_time);
    store.WriteBool(section, "Line_Number_Format", parms.line_number_format);
    // The position in the array becomes the number in the key, so the order of these flags in the
    // record is part of the file format.
    store.WriteFlagList(section, "Scan_Attributes_Selected", parms.scan_attributes_selected);
    store.WriteBool(section, "Count_Shot_Gathers", parms.count_shot_gathers);
    store.WriteBool(section, "Count_Rcvr_Gathers", parms.count_rcvr_gathers);
    store.WriteBool(section, "Relational_Stats", parms.relational_stats);
}

void WriteFormat(Store& store, const proj_parms_struct& parms) {
    const std::string section = "FORMAT";
    store.WriteBool(section, "Override_V2_Cols", parms.override_v2_cols);
    store.WriteBool(section, "Two_Digit_Point_Index", parms.two_digit_point_index);
    // The space belongs to the key's name in the file. Writing it with an underscore would add a
    // second key and leave the old one behind in an existing file.
    store.WriteBool(section, "Keep linename", parms.keep_linename);
    // Kestrin keeps the shot point increment in single precision.
    store.WriteFloat(section, "Sp_Inc", static_cast<float>(parms.sp_inc), 2);
    store.WriteInteger(section, "Sline_Col", parms.sline_col);
    store.WriteInteger(section, "Sline_Len", parms.sline_len);
    store.WriteInteger(section, "Seq_Col", parms.seq_col);
    store.WriteInteger(section, "Seq_Len", parms.seq_len);
    store.WriteDouble(section, "Rline_Inc", parms.rline_inc, 2);
    store.WriteDouble(section, "Rx_Inc", parms.rx_inc, 2);
    store.WriteInteger(section, "Num_Components", parms.num_components);
    store.WriteInteger(section, "Rline_Col", parms.rline_col);
    store.WriteInteger(section, "Rline_Len", parms.rline_len);
    store.WriteInteger(section, "Aline_Col", parms.aline_col);
    store.WriteInteger(section, "Aline_Len", parms.aline_len);
    store.WriteStringList(section, "Format_List", parms.format_list, true);
}

void WriteCompare(Store& store, const proj_parms_struct& parms) {
    const std::string section = "COMPARE";
    store.WriteString(section, "Compare_Folder_1", parms.compare_folder_1);
    store.WriteInteger(section, "Compare_Index_File_1", parms.compare_index_file_1);
    store.WriteString(section, "Compare_Indices_1", parms.compare_indices_1);
    store.WriteInteger(section, "Compare_Col_File_1", parms.compare_col_file_1);
    store.WriteInteger(section, "Compare_Len_File_1", parms.compare_len_file_1);
    store.WriteString(section, "Compare_Folder_2", parms.compare_folder_2);
    store.WriteInteger(section, "Compare_Index_File_2", parms.compare_index_file_2);
    store.WriteString(section, "Compare_Indices_2", parms.compare_indices_2);
    store.WriteInteger(section, "Compare_Col_File_2", parms.compare_col_file_2);
    store.WriteInteger(section, "Compare_Len_File_2", parms.compare_len_file_2);
    // The series carry no count, only their index in front, as in 0_CompareSeries_Plot, so a
    // reader has to know how many there are.
    store.WriteCompareSeries(section, "CompareSeries", parms.compare_series);
    store.WriteBool(section, "Separate_Instrument_Codes", parms.separate_instrument_codes);
    store.WriteBool(section, "Instrument_Code_List1_Only", parms.instrument_code_list1_only);
    store.WriteInteger(section, "Point_Matching_Index", parms.point_matching_index);
    // SCAN has a key of the same name. The section keeps the two apart in the file and the
    // compare_ prefix does so in the record, so each has its own value.
    store.WriteBool(section, "List_Missing_Points", parms.compare_list_missing_points);
    store.WriteBool(section, "List_Mismatched_Instrument_Codes", parms.list_mismatched_instrument_codes);
    store.WriteString(section, "Report_File", parms.report_file);
    store.WriteString(section, "Compare_Report_Folder", parms.compare_report_folder);
    store.WriteInteger(section, "Compare_List_1", parms.compare_list_1);
    store.WriteInteger(section, "Compare_List_2", parms.compare_list_2);
    // The record holds a number where the file takes a flag: 0 goes out as false, and 1, 2 or -1
    // as true.
    store.WriteBool(section, "Compare_Separate_Series", parms.compare_separate_series != 0);
}

void WriteWindows(Store& store, const proj_parms_struct& parms) {
    const std::string section = "WINDOW";
    // The two windows nest differently. The map window's placement lies one level deeper, as in
    // Map_Window_Parms_Window_Top, beside its buttons under Map_Window_Parms_ButtonDown; the setup
    // window's lies directly under its key, as in Setup_Window_Top.
    store.WriteMapWindow(section, "Map_Window_Parms", parms.map_window);
    store.WriteWindow(section, "Setup_Window", parms.setup_window);
}

void WriteMap(Store& store, const proj_parms_struct& parms) {
    const std::string section = "MAP";
    store.WriteInteger(section, "Map_Type", parms.map_type);
    store.WriteInteger(section, "Map_Attr", parms.map_attr);
    store.WriteFlagList(section, "Map_Info_Selected", parms.map_info_selected);
}

// Each nesting level adds a number to the key. If group 1 holds two sub-groups and the first of
// them three lists, the keys are Test_Parms_Count_1 = 2, Test_Parms_Count_1_0 = 3 and the lists
// Test_Parms_1_0_0 to Test_Parms_1_0_2. An empty group or sub-group still writes its count, 0,
// with nothing below it. WriteQc must have erased the section first, since a smaller set of groups
// does not remove the keys of a larger one.
void WriteQcTestGroups(Store& store, const std::string& section, const std::vector<qc_test_group>& groups) {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::string group = std::to_string(i);
        store.WriteInteger(section, "Test_Parms_Count_" + group, CountOf(groups[i]));
        for (std::size_t j = 0; j < groups[i].size(); ++j) {
            const std::string subGroup = group + "_" + std::to_string(j);
            store.WriteInteger(section, "Test_Parms_Count_" + subGroup, CountOf(groups[i][j]));
            for (std::size_t k = 0; k < groups[i][j].size(); ++k)
                store.WriteStringList(section, "Test_Parms_" + subGroup + "_" + std::to_string(k), groups[i][j][k],
                                      true);
        }
    }
}

void WriteQc(Store& store, const proj_parms_struct& parms) {
    const std::string section = "QC";
    // Kestrin's QC groups are rebuilt whole: no group or list of an older,
    // larger file may be left behind to be read as part of this project.
    store.EraseSection(section);
    // Whatever the section is to hold must be written from here on, because the erase also removed
    // the keys this code does not know.
    store.WriteInteger(section, "QC_Current_Category", parms.qc_current_category);
    store.WriteInteger(section, "QC_Src_Trend_Sort", parms.qc_src_trend_sort);
    store.WriteString(section, "QC_Src_Report_Folder", parms.qc_src_report_folder);
    store.WriteInteger(section, "QC_Rcvr_Trend_Sort", parms.qc_rcvr_trend_sort);
    store.WriteString(section, "QC_Rcvr_Report_Folder", parms.qc_rcvr_report_folder);
    // Counts the lists, not their texts: two lists give Parms_Count = 2, then Parms_0 and Parms_1,
    // each a string list with numbered keys of its own.
    store.WriteInteger(section, "Parms_Count", CountOf(parms.qc_parms));
    for (std::size_t n = 0; n < parms.qc_parms.size(); ++n)
        store.WriteStringList(section, "Parms_" + std::to_string(n), parms.qc_parms[n], true);
    WriteQcTestGroups(store, section, parms.qc_test_parms);
}

}  // namespace

// Only keeps the path; the file is not touched until Write.
KestrinProjectFile::KestrinProjectFile(std::string path) : path_(std::move(path)) {}

// Opens the path afresh on each call, so one object can write several records in turn. The open
// check has to stand before the first section, since no section function makes it, and the error
// text is taken while the store still exists.
WriteResult KestrinProjectFile::Write(const proj_parms_struct& parms) const {
    Store store(path_);
    if (!store.IsOpen()) return WriteResult::NotWritten(store.LastError());
    // These calls follow the section order of kestrin_keys.def, from APPLICATION to QC; a new
    // section needs its place in both.
    WriteApplication(store, parms);
    WriteProject(store, parms);
    WriteFiles(store, parms);
    WriteStations(store, parms);
    WriteKilledStations(store, parms);
    WriteColourKeySection(store, parms);
    WriteScan(store, parms);
    WriteFormat(store, parms);
    WriteCompare(store, parms);
    WriteWindows(store, parms);
    WriteMap(store, parms);
    WriteQc(store, parms);
    return WriteResult::Saved(store.Save());
}

// Seven members are set here and the rest keep the record's defaults, DIR among them. Since Write
// puts out the whole record, generating over an existing file also sets those other keys back to
// Kestrin's defaults, and only keys outside the record keep their values.
WriteResult WriteKestrinProjectFile(const ProjectParms& project, const ProjectFileTarget& target) {
    proj_parms_struct parms;
    parms.name = project.Details.Name;
    // The letters follow Kestrin's own keys: S takes the source folder, R the receiver, X the
    // relational and A the auxiliary one.
    parms.s_folder = project.Kestrin.SourceFolder;
    parms.r_folder = project.Kestrin.ReceiverFolder;
    parms.x_folder = project.Kestrin.RelationalFolder;
    parms.a_folder = project.Kestrin.AuxiliaryFolder;
    parms.compare_report_folder = project.Kestrin.CompareReportFolder;
    parms.report_file = project.Kestrin.ScanReportFile;
    return KestrinProjectFile(target.path).Write(parms);
}

}  // namespace App
