#pragma once
// A project whose every field holds a value of its own, as "Field=Value"
// texts for corvane set: a value written under another field's key, or read
// back into another field, shows as a value that differs. The values come
// from the field tables, so a new field gets one too.

#include <string>
#include <vector>

#include "app/project/project_fields.h"

namespace Testing {

// Every number differs from every other and from each record's defaults;
// each folder or file names its own page and key.
inline std::vector<std::string> EveryFieldDistinct(const std::string& name, int32_t type) {
    std::vector<std::string> assignments;
    int32_t number = 11;
    for (const App::ProjectPageFields& page : App::ProjectPages())
        for (const App::ProjectField& field : page.fields) {
            const std::string place = std::string("D:\\Distinct\\") + page.section + "\\" + field.key;
            std::string value;
            switch (field.kind) {
                case App::FieldKind::CheckBox:
                    // A tick on the page is turned from its default; a program's tick is on.
                    value = field.row == App::NotOnPage || !std::get<bool>(field.get(App::ProjectParms{})) ? "1" : "0";
                    break;
                case App::FieldKind::Folder: value = place; break;
                case App::FieldKind::File: value = place + ".txt"; break;
                case App::FieldKind::AcquisitionSystem: value = std::to_string(type); break;
                case App::FieldKind::Integer: value = std::to_string(number += 12); break;
                case App::FieldKind::Text: value = name; break;
            }
            assignments.push_back(std::string(field.name) + "=" + value);
        }
    return assignments;
}

}  // namespace Testing
