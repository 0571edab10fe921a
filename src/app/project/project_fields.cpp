/*
 * Answers questions about the project's fields from a table of pages that is built once, on first
 * use, and then shared. The project's own page is described here, and each companion program
 * brings its own page through ProjectPrograms(). Callers find a page by number, then read or write
 * a record through the get and set functions of its rows, with values passing as FieldValue.
 */
#include "app/project/project_fields.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/companions/companion_programs.h"
#include "app/project/project_field_rows.h"

namespace App {

std::string FieldText(const FieldValue& value) {
    if (const bool* tick = std::get_if<bool>(&value)) return *tick ? "1" : "0";
    if (const int32_t* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

// Works on a copy, so it can be chained onto Field in a table row and leaves the row it was called
// on as it was.
ProjectField ProjectField::Made(MadeOnDisk how, const char* under) const {
    ProjectField made = *this;
    made.made = how;
    made.underProjectFolder = under;
    return made;
}

ProjectField ProjectField::FallingBackTo(FieldValue value) const {
    // Compares the kind of value, not the value. Code that reads a field goes by the alternative
    // the fallback holds, and set takes out that same alternative.
    if (value.index() != fallback.index()) throw std::logic_error(std::string(name) + ": a fallback of another kind");
    ProjectField field = *this;
    field.fallback = std::move(value);
    return field;
}

const ProjectPageFields& ProjectDetailsPage() {
    using enum FieldKind;
    using P = ProjectParms;
    using D = ProjectDetails;
    static const ProjectPageFields page{
        ProjectPage,
        "PROJECT",
        UntickedFields::Read,
        {
            Field<&P::Details, &D::Name>("Name", "Name", Text, "Project name", 0).FallingBackTo(std::string()),
            Field<&P::Details, &D::Type>("Type", "Type", AcquisitionSystem, "Project type", 1),
            Field<&P::Details, &D::Folder>("Folder", "Folder", Folder, "Project folder", 2),
        }};
    return page;
}

const std::vector<ProjectPageFields>& ProjectPages() {
    static const std::vector<ProjectPageFields> pages = [] {
        std::vector<ProjectPageFields> all{ProjectDetailsPage()};
        // Copies the page, so pointers into ProjectPages() never equal pointers into
        // program->page.
        for (const CompanionProgram* program : ProjectPrograms()) all.push_back(program->page);
        return all;
    }();
    return pages;
}

const ProjectPageFields* FindProjectPage(int32_t page) {
    const auto& pages = ProjectPages();
    const auto found = std::find_if(pages.begin(), pages.end(), [&](const ProjectPageFields& p) { return p.page == page; });
    return found == pages.end() ? nullptr : &*found;
}

const ProjectField* TickOf(const ProjectPageFields& page) {
    // Relies on a program's page listing its tick first; a page without fields must not get here.
    return page.page == ProjectPage ? nullptr : &page.fields.front();
}

bool IsPageInUse(const ProjectParms& project, int32_t page) {
    const ProjectPageFields* found = FindProjectPage(page);
    if (!found) return false;
    const ProjectField* tick = TickOf(*found);
    return !tick || std::get<bool>(tick->get(project));
}

void SetProgramUsed(ProjectParms& project, int32_t programType, bool used) {
    const ProjectPageFields* found = FindProjectPage(programType);
    if (const ProjectField* tick = found ? TickOf(*found) : nullptr) tick->set(project, used);
}

}  // namespace App
