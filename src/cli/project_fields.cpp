#include "cli/project_fields.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "app/acquisition_systems.h"
#include "cli/usage_error.h"
#include "gui/main_form_controller.h"
#include "utils/text.h"

namespace Cli {
namespace {

using App::ProjectParms;

std::optional<int32_t> ParseInteger(std::string_view text) {
    if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(y); });
}

template <class T>
struct Kind;

template <>
struct Kind<std::string> {
    static constexpr const char* expected = "";
    static std::string Text(const std::string& value) { return value; }
    static bool Parse(std::string_view text, std::string& value) {
        value = text;
        return true;
    }
};

template <>
struct Kind<int32_t> {
    static constexpr const char* expected = "a whole number";
    static std::string Text(int32_t value) { return std::to_string(value); }
    static bool Parse(std::string_view text, int32_t& value) {
        const auto parsed = ParseInteger(text);
        if (parsed) value = *parsed;
        return parsed.has_value();
    }
};

template <>
struct Kind<bool> {
    static constexpr const char* expected = "1, 0, true or false";
    static std::string Text(bool value) { return value ? "1" : "0"; }
    static bool Parse(std::string_view text, bool& value) {
        const bool yes = text == "1" || EqualsIgnoringCase(text, "true");
        const bool no = text == "0" || EqualsIgnoringCase(text, "false");
        if (yes || no) value = yes;
        return yes || no;
    }
};

template <auto Record, auto Member>
ProjectField Field(const char* name, Page page) {
    using Value = std::remove_cvref_t<decltype(std::declval<ProjectParms&>().*Record.*Member)>;
    return {name, page, [](const ProjectParms& project) { return Kind<Value>::Text(project.*Record.*Member); },
            [](ProjectParms& project, std::string_view text) { return Kind<Value>::Parse(text, project.*Record.*Member); },
            Kind<Value>::expected};
}

// A type without a name (from an old or edited file) shows as its id.
std::string ReadType(const ProjectParms& project) {
    const std::string name = App::AcquisitionSystemName(project.Details.Type);
    return name.empty() ? std::to_string(project.Details.Type) : name;
}

bool WriteType(ProjectParms& project, std::string_view text) {
    const int32_t byName = App::AcquisitionSystemIndex(std::string(text));
    if (App::AcquisitionSystemName(byName) == text) {
        project.Details.Type = byName;
        return true;
    }
    const auto id = ParseInteger(text);
    if (!id || App::AcquisitionSystemName(*id).empty()) return false;
    project.Details.Type = *id;
    return true;
}

void SubmitPage(Gui::MainFormController& controller, Page page, const ProjectParms& edited) {
    switch (page) {
        case Page::Project: controller.SetProjectDetails(edited.Details); break;
        case Page::Tessaly: controller.SetTessalyParms(edited.Tessaly); break;
        case Page::Orvello: controller.SetOrvelloParms(edited.Orvello); break;
        case Page::Lumbra: controller.SetLumbraParms(edited.Lumbra); break;
        case Page::Kestrin: controller.SetKestrinParms(edited.Kestrin); break;
        case Page::Draymor: controller.SetDraymorParms(edited.Draymor); break;
        case Page::Wenlow: controller.SetWenlowParms(edited.Wenlow); break;
    }
}

const ProjectField* FindField(std::string_view name) {
    const auto& fields = ProjectFields();
    const auto found = std::find_if(fields.begin(), fields.end(), [&](const ProjectField& f) { return f.name == name; });
    return found == fields.end() ? nullptr : &*found;
}

}  // namespace

const std::vector<ProjectField>& ProjectFields() {
    using namespace App;
    static const std::vector<ProjectField> fields{
        Field<&ProjectParms::Details, &ProjectDetails::Name>("Name", Page::Project),
        {"Type", Page::Project, ReadType, WriteType, "the name or id of an acquisition system"},
        Field<&ProjectParms::Details, &ProjectDetails::Folder>("Folder", Page::Project),

        Field<&ProjectParms::Tessaly, &ProjectTessaly::Use>("Tessaly.Use", Page::Tessaly),
        Field<&ProjectParms::Tessaly, &ProjectTessaly::P2Folder>("Tessaly.P2Folder", Page::Tessaly),
        Field<&ProjectParms::Tessaly, &ProjectTessaly::DatabaseFolder>("Tessaly.DatabaseFolder", Page::Tessaly),
        Field<&ProjectParms::Tessaly, &ProjectTessaly::OutputFolder>("Tessaly.OutputFolder", Page::Tessaly),
        Field<&ProjectParms::Tessaly, &ProjectTessaly::ReportsFolder>("Tessaly.ReportsFolder", Page::Tessaly),
        Field<&ProjectParms::Tessaly, &ProjectTessaly::AcousticOutputFolder>("Tessaly.AcousticOutputFolder",
                                                                            Page::Tessaly),
        Field<&ProjectParms::Tessaly, &ProjectTessaly::SPSLineNumStart>("Tessaly.SPSLineNumStart", Page::Tessaly),
        Field<&ProjectParms::Tessaly, &ProjectTessaly::SPSLineNumLength>("Tessaly.SPSLineNumLength", Page::Tessaly),

        Field<&ProjectParms::Orvello, &ProjectOrvello::Use>("Orvello.Use", Page::Orvello),
        Field<&ProjectParms::Orvello, &ProjectOrvello::ProjectFolder>("Orvello.ProjectFolder", Page::Orvello),
        Field<&ProjectParms::Orvello, &ProjectOrvello::SeqStart>("Orvello.SeqStart", Page::Orvello),
        Field<&ProjectParms::Orvello, &ProjectOrvello::SeqLength>("Orvello.SeqLength", Page::Orvello),
        Field<&ProjectParms::Orvello, &ProjectOrvello::SeqFromRight>("Orvello.SeqFromRight", Page::Orvello),

        Field<&ProjectParms::Lumbra, &ProjectLumbra::Use>("Lumbra.Use", Page::Lumbra),
        Field<&ProjectParms::Lumbra, &ProjectLumbra::SourcePingerSPSFolder>("Lumbra.SourcePingerSPSFolder",
                                                                           Page::Lumbra),
        Field<&ProjectParms::Lumbra, &ProjectLumbra::AcousticDataFileFolder>("Lumbra.AcousticDataFileFolder",
                                                                            Page::Lumbra),
        Field<&ProjectParms::Lumbra, &ProjectLumbra::SPSReceiverPreplotFolder>("Lumbra.SPSReceiverPreplotFolder",
                                                                              Page::Lumbra),
        Field<&ProjectParms::Lumbra, &ProjectLumbra::SPSReceiverPostplotFolder>("Lumbra.SPSReceiverPostplotFolder",
                                                                               Page::Lumbra),

        Field<&ProjectParms::Kestrin, &ProjectKestrin::Use>("Kestrin.Use", Page::Kestrin),
        Field<&ProjectParms::Kestrin, &ProjectKestrin::SourceFolder>("Kestrin.SourceFolder", Page::Kestrin),
        Field<&ProjectParms::Kestrin, &ProjectKestrin::ReceiverFolder>("Kestrin.ReceiverFolder", Page::Kestrin),
        Field<&ProjectParms::Kestrin, &ProjectKestrin::RelationalFolder>("Kestrin.RelationalFolder", Page::Kestrin),
        Field<&ProjectParms::Kestrin, &ProjectKestrin::AuxiliaryFolder>("Kestrin.AuxiliaryFolder", Page::Kestrin),
        Field<&ProjectParms::Kestrin, &ProjectKestrin::CompareReportFolder>("Kestrin.CompareReportFolder",
                                                                           Page::Kestrin),
        Field<&ProjectParms::Kestrin, &ProjectKestrin::ScanReportFile>("Kestrin.ScanReportFile", Page::Kestrin),

        Field<&ProjectParms::Draymor, &ProjectDraymor::Use>("Draymor.Use", Page::Draymor),
        Field<&ProjectParms::Draymor, &ProjectDraymor::SEGYFolder>("Draymor.SEGYFolder", Page::Draymor),
        Field<&ProjectParms::Draymor, &ProjectDraymor::OutputFolder>("Draymor.OutputFolder", Page::Draymor),

        Field<&ProjectParms::Wenlow, &ProjectWenlow::Use>("Wenlow.Use", Page::Wenlow),
        Field<&ProjectParms::Wenlow, &ProjectWenlow::WorkFolder>("Wenlow.WorkFolder", Page::Wenlow),
        Field<&ProjectParms::Wenlow, &ProjectWenlow::StationFile>("Wenlow.StationFile", Page::Wenlow),
        Field<&ProjectParms::Wenlow, &ProjectWenlow::CRSCode>("Wenlow.CRSCode", Page::Wenlow),
    };
    return fields;
}

std::string FieldLines(const ProjectParms& project) {
    std::string lines;
    for (const ProjectField& field : ProjectFields()) lines += std::string(field.name) + "=" + field.read(project) + "\n";
    return lines;
}

std::vector<Assignment> ParseAssignments(const std::vector<std::string>& texts) {
    std::vector<Assignment> assignments;
    ProjectParms scratch;
    for (const std::string& text : texts) {
        const std::size_t equals = text.find('=');
        if (equals == std::string::npos) throw UsageError("expected Field=Value, not \"" + text + "\"");
        const std::string name = text.substr(0, equals);
        const std::string value = text.substr(equals + 1);
        const ProjectField* field = FindField(name);
        if (!field) throw UsageError("unknown field \"" + name + "\"; corvane show lists the fields");
        // A line break would reach the project file as lines of its own.
        if (Utils::HasControlCharacters(value))
            throw UsageError(name + " cannot hold control characters (tabs, line breaks)");
        if (!field->write(scratch, value))
            throw UsageError(name + " takes " + field->expected + ", not \"" + value + "\"");
        assignments.push_back({field, value});
    }
    return assignments;
}

void ApplyAssignments(Gui::MainFormController& controller, const std::vector<Assignment>& assignments) {
    for (Page page : {Page::Project, Page::Tessaly, Page::Orvello, Page::Lumbra, Page::Kestrin, Page::Draymor,
                      Page::Wenlow}) {
        ProjectParms edited = controller.GetProjectParms();
        bool touched = false;
        for (const Assignment& assignment : assignments) {
            if (assignment.field->page != page) continue;
            assignment.field->write(edited, assignment.value);
            touched = true;
        }
        if (touched) SubmitPage(controller, page, edited);
    }
}

}  // namespace Cli
