/*
 * Holds the project's field tables written out in full, page by page, with the lookups that work
 * on them. Each row is made from a pair of member pointers, which fix the type of its value and
 * the functions that read and write it. BuildPages runs once, on the first call of ProjectPages,
 * and the lookups hand out pointers into that one list. A caller can therefore keep a page or row
 * pointer for as long as the program runs, and handle a field without knowing which record it
 * lives in.
 */
#include "app/project_fields.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace App {
namespace {

// The type of the member reached through the two pointers, without const or reference: &P::Tessaly
// with &T::Use gives bool, and with &T::SPSLineNumStart gives int32_t. declval stands in for a
// project here, as nothing is evaluated.
template <auto Record, auto Member>
using ValueOf = std::remove_cvref_t<decltype(std::declval<ProjectParms&>().*Record.*Member)>;

// fallback takes the member's own type, so a row cannot hold a value of another kind.
template <auto Record, auto Member>
ProjectField Field(const char* name, const char* key, FieldKind kind, const char* label, int32_t row,
                   std::type_identity_t<ValueOf<Record, Member>> fallback) {
    using Value = ValueOf<Record, Member>;
    // The two lambdas capture nothing, since Record and Member are template arguments, and so they
    // convert to the plain function pointers that ProjectField holds. Naming Value in
    // in_place_type fixes the alternative instead of leaving it to conversion rules. The setter's
    // std::get throws std::bad_variant_access when it is given another kind, before the member is
    // touched.
    return {name,
            key,
            kind,
            label,
            row,
            FieldValue(std::in_place_type<Value>, std::move(fallback)),
            [](const ProjectParms& project) { return FieldValue(std::in_place_type<Value>, project.*Record.*Member); },
            [](ProjectParms& project, const FieldValue& value) { project.*Record.*Member = std::get<Value>(value); }};
}

using enum FieldKind;
using P = ProjectParms;
using D = ProjectDetails;
using T = ProjectTessaly;
using O = ProjectOrvello;
using K = ProjectKestrin;
using L = ProjectLumbra;
using R = ProjectDraymor;
using W = ProjectWenlow;

// Files written by older versions lack some keys, so a few fallbacks are not
// a new project's defaults.
std::vector<ProjectPageFields> BuildPages() {
    // The list order of rows and their place on the page are separate things:
    // Lumbra.AcousticDataFileFolder is listed right after the tick but has row 3, below the two
    // receiver folders. Pages do not follow their numbers either, as Kestrin (4) stands before
    // Lumbra (3). Fallbacks that differ from the record's defaults are the empty name against
    // "default", Orvello's start and length of 1 against 3, Wenlow's tick on against off, and its
    // CRS code of 0 against 4326. Changing one of them changes how a project file without that key
    // reads.
    return {
        {ProjectPage,
         "PROJECT",
         UntickedFields::Read,
         {
             Field<&P::Details, &D::Name>("Name", "Name", Text, "Project name", 0, ""),
             Field<&P::Details, &D::Type>("Type", "Type", AcquisitionSystem, "Project type", 1, 0),
             Field<&P::Details, &D::Folder>("Folder", "Folder", Folder, "Project folder", 2, ""),
         }},
        {ptTessaly,
         "TESSALY",
         UntickedFields::Read,
         {
             Field<&P::Tessaly, &T::Use>("Tessaly.Use", "Use", CheckBox, "", NotOnPage, true),
             Field<&P::Tessaly, &T::P2Folder>("Tessaly.P2Folder", "P2Folder", Folder, "P2 folder", 0, ""),
             Field<&P::Tessaly, &T::DatabaseFolder>("Tessaly.DatabaseFolder", "DatabaseFolder", Folder,
                                                    "Database folder", 1, ""),
             Field<&P::Tessaly, &T::OutputFolder>("Tessaly.OutputFolder", "OutputFolder", Folder, "Output folder", 2,
                                                  ""),
             Field<&P::Tessaly, &T::ReportsFolder>("Tessaly.ReportsFolder", "ReportsFolder", Folder, "Reports folder",
                                                   3, ""),
             Field<&P::Tessaly, &T::AcousticOutputFolder>("Tessaly.AcousticOutputFolder", "AcousticOutputFolder",
                                                          Folder, "Acoustic output folder", 4, ""),
             Field<&P::Tessaly, &T::SPSLineNumStart>("Tessaly.SPSLineNumStart", "SPSLineNumStart", Integer,
                                                     "SPS line number from line name: start", 5, 1),
             Field<&P::Tessaly, &T::SPSLineNumLength>("Tessaly.SPSLineNumLength", "SPSLineNumLength", Integer,
                                                      "SPS line number from line name: length", 6, 10),
         }},
        {ptOrvello,
         "ORVELLO",
         UntickedFields::Read,
         {
             Field<&P::Orvello, &O::Use>("Orvello.Use", "Use", CheckBox, "", NotOnPage, true),
             Field<&P::Orvello, &O::ProjectFolder>("Orvello.ProjectFolder", "ProjectFolder", Folder, "Project folder",
                                                   0, ""),
             Field<&P::Orvello, &O::SeqStart>("Orvello.SeqStart", "SEQ_START", Integer,
                                              "Sequence no. from line name - start column", 1, 1),
             Field<&P::Orvello, &O::SeqLength>("Orvello.SeqLength", "SEQ_LEN", Integer,
                                               "Sequence no. from line name - length", 2, 1),
             Field<&P::Orvello, &O::SeqFromRight>("Orvello.SeqFromRight", "SEQ_FROM_RIGHT", CheckBox,
                                                  "Sequence no. from line name - from right", 3, true),
         }},
        {ptKestrin,
         "KESTRIN",
         UntickedFields::Read,
         {
             Field<&P::Kestrin, &K::Use>("Kestrin.Use", "Use", CheckBox, "", NotOnPage, true),
             Field<&P::Kestrin, &K::SourceFolder>("Kestrin.SourceFolder", "SourceFolder", Folder, "Source file folder",
                                                  0, ""),
             Field<&P::Kestrin, &K::ReceiverFolder>("Kestrin.ReceiverFolder", "ReceiverFolder", Folder,
                                                    "Receiver file folder", 1, ""),
             Field<&P::Kestrin, &K::RelationalFolder>("Kestrin.RelationalFolder", "RelationalFolder", Folder,
                                                      "Relational file folder", 2, ""),
             Field<&P::Kestrin, &K::AuxiliaryFolder>("Kestrin.AuxiliaryFolder", "AuxiliaryFolder", Folder,
                                                     "Auxiliary file folder", 3, ""),
             Field<&P::Kestrin, &K::CompareReportFolder>("Kestrin.CompareReportFolder", "CompareReportFolder", Folder,
                                                         "Compare report folder", 4, ""),
             Field<&P::Kestrin, &K::ScanReportFile>("Kestrin.ScanReportFile", "ScanReportFile", File,
                                                    "Scan report file", 5, ""),
         }},
        {ptLumbra,
         "LUMBRA",
         UntickedFields::Kept,
         {
             Field<&P::Lumbra, &L::Use>("Lumbra.Use", "Use", CheckBox, "", NotOnPage, false),
             Field<&P::Lumbra, &L::SourcePingerSPSFolder>("Lumbra.SourcePingerSPSFolder", "SourcePingerSPSFolder",
                                                          Folder, "Source/pinger SPS file folder", 0, ""),
             Field<&P::Lumbra, &L::AcousticDataFileFolder>("Lumbra.AcousticDataFileFolder", "AcousticDataFileFolder",
                                                           Folder, "Acoustic data file folder", 3, ""),
             Field<&P::Lumbra, &L::SPSReceiverPreplotFolder>("Lumbra.SPSReceiverPreplotFolder",
                                                             "SPSReceiverPreplotFolder", Folder,
                                                             "Receiver preplot SPS file folder", 1, ""),
             Field<&P::Lumbra, &L::SPSReceiverPostplotFolder>("Lumbra.SPSReceiverPostplotFolder",
                                                              "SPSReceiverPostplotFolder", Folder,
                                                              "Receiver postplot SPS file folder", 2, ""),
         }},
        {ptDraymor,
         "DRAYMOR",
         UntickedFields::Read,
         {
             Field<&P::Draymor, &R::Use>("Draymor.Use", "Use", CheckBox, "", NotOnPage, true),
             Field<&P::Draymor, &R::SEGYFolder>("Draymor.SEGYFolder", "SEGYFolder", Folder, "SegY folder", 0, ""),
             Field<&P::Draymor, &R::OutputFolder>("Draymor.OutputFolder", "OutputFolder", Folder, "Output folder", 1,
                                                  ""),
         }},
        {ptWenlow,
         "WENLOW",
         UntickedFields::Read,
         {
             Field<&P::Wenlow, &W::Use>("Wenlow.Use", "Use", CheckBox, "", NotOnPage, true),
             Field<&P::Wenlow, &W::WorkFolder>("Wenlow.WorkFolder", "WorkFolder", Folder, "Work Folder", 0, ""),
             Field<&P::Wenlow, &W::StationFile>("Wenlow.StationFile", "StationFile", File, "Station File", 1, ""),
             Field<&P::Wenlow, &W::CRSCode>("Wenlow.CRSCode", "CRSCode", Integer, "Default CRS (EPSG Code)", 2, 0),
         }},
    };
}

}  // namespace

const std::vector<ProjectPageFields>& ProjectPages() {
    // A local static is built on the first call, and the language makes other threads wait for it.
    // The list is const and never rebuilt, which keeps pointers to its pages and rows valid.
    static const std::vector<ProjectPageFields> pages = BuildPages();
    return pages;
}

const ProjectPageFields* FindProjectPage(int32_t page) {
    const auto& pages = ProjectPages();
    // Searches by number because the position in the list is no guide: index 3 holds Kestrin,
    // whose number is 4, and Lumbra, number 3, is at index 4.
    const auto found = std::find_if(pages.begin(), pages.end(), [&](const ProjectPageFields& p) { return p.page == page; });
    return found == pages.end() ? nullptr : &*found;
}

const ProjectField* TickOf(const ProjectPageFields& page) {
    // Takes the first row on trust, so a new program page must begin with its Use row. If a folder
    // row came first, the std::get<bool> in IsPageInUse would throw.
    return page.page == ProjectPage ? nullptr : &page.fields.front();
}

bool IsPageInUse(const ProjectParms& project, int32_t page) {
    const ProjectPageFields* found = FindProjectPage(page);
    if (!found) return false;
    const ProjectField* tick = TickOf(*found);
    // A page without a tick, which is the project's own, counts as in use. For the others the
    // answer comes from the record passed in, so it changes as soon as SetProgramUsed or a load
    // sets the tick.
    return !tick || std::get<bool>(tick->get(project));
}

void SetProgramUsed(ProjectParms& project, int32_t programType, bool used) {
    const ProjectPageFields* found = FindProjectPage(programType);
    // Both an unknown number and the project's page 0 end in a null tick, and the record then
    // stays as it is. The bool becomes the FieldValue alternative that the tick's setter takes out
    // again. Only the tick changes: the program's folders and numbers keep their values, so
    // unticking and ticking again loses nothing.
    if (const ProjectField* tick = found ? TickOf(*found) : nullptr) tick->set(project, used);
}

}  // namespace App
