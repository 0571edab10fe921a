/*
 * Compares two project records by walking the page and field table once and reading each field
 * from both.
 */
#include "app/project/project_changes.h"

#include "app/project/project_fields.h"

namespace App {

IniComparison CompareProjects(const ProjectParms& before, const ProjectParms& after) {
    IniComparison comparison;
    for (const ProjectPageFields& page : ProjectPages())
        for (const ProjectField& field : page.fields) {
            // Comparing the file text means that values which FieldText spells alike count as
            // unchanged.
            const std::string old = FieldText(field.get(before));
            const std::string now = FieldText(field.get(after));
            if (old == now)
                ++comparison.unchanged;
            else
                comparison.changes.push_back({IniChange::Kind::Changed, page.section, false, field.key, old, now});
        }
    return comparison;
}

}  // namespace App
