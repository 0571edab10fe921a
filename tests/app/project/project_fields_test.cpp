// The field tables are read by the project file, the command line and the
// option pages alike; a slip in one row shows up on one surface only, or as a
// crash when a value of the wrong kind reaches an editor.

#include "app/project/project_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>

namespace {

using App::FieldKind;

// Gives the position in the FieldValue variant that a field of this kind must hold. Kinds without
// a case count as text, so a new kind with another type of value needs its own case here.
std::size_t AlternativeOf(FieldKind kind) {
    switch (kind) {
        case FieldKind::CheckBox: return 0;
        case FieldKind::Integer:
        case FieldKind::AcquisitionSystem: return 1;
        default: return 2;
    }
}

TEST(ProjectFields, EveryPageHasItsTickItsRowsAndValuesOfItsKinds) {
    std::set<std::string> names;
    std::set<int32_t> pages;
    for (const App::ProjectPageFields& page : App::ProjectPages()) {
        SCOPED_TRACE(page.section);
        pages.insert(page.page);
        const App::ProjectField* tick = App::TickOf(page);
        // The project page is exempt, since it stands for the project itself and not for a program
        // that can be ticked.
        if (page.page != App::ProjectPage) {
            ASSERT_NE(tick, nullptr);
            EXPECT_EQ(tick->kind, FieldKind::CheckBox);
            EXPECT_STREQ(tick->key, "Use");
            EXPECT_EQ(tick->row, App::NotOnPage);
        }
        std::vector<int32_t> rows;
        // Declared inside the loop, unlike the names: a key need only be unique in its section, so
        // each page can have its own "Use".
        std::set<std::string> keys;
        for (const App::ProjectField& field : page.fields) {
            SCOPED_TRACE(field.name);
            EXPECT_TRUE(names.insert(field.name).second) << "a second field of that name";
            EXPECT_TRUE(keys.insert(field.key).second) << "a second key of that name in the section";
            EXPECT_EQ(field.fallback.index(), AlternativeOf(field.kind));
            EXPECT_EQ(field.get(App::ProjectParms{}).index(), AlternativeOf(field.kind));
            // The tick is recognised by its address and left out, because it has no row on the
            // page.
            if (&field != tick) rows.push_back(field.row);
        }
        std::sort(rows.begin(), rows.end());
        // After sorting, the rows must be exactly 0, 1, 2 and so on. Rows 0, 1, 1, 3 would fail at
        // index 2, so this finds both gaps and doubles.
        for (std::size_t row = 0; row < rows.size(); ++row) EXPECT_EQ(rows[row], static_cast<int32_t>(row));
    }
    EXPECT_EQ(pages, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(ProjectFields, EachFieldSetsOnlyItself) {
    for (const App::ProjectPageFields& page : App::ProjectPages())
        for (const App::ProjectField& field : page.fields) {
            SCOPED_TRACE(field.name);
            App::ProjectParms project;
            App::FieldValue changed = field.get(project);
            // Each kind of value is sure to change: text grows by a letter, false or 0 becomes 1,
            // and any other number becomes 0.
            std::visit([](auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                    value += "x";
                else
                    value = !static_cast<bool>(value) ? 1 : 0;
            }, changed);
            field.set(project, changed);
            EXPECT_EQ(field.get(project), changed);
            for (const App::ProjectPageFields& other : App::ProjectPages())
                for (const App::ProjectField& untouched : other.fields) {
                    if (&untouched == &field) continue;
                    // Comparing with a fresh project finds a row whose setter writes to the member
                    // of another field, even one on a different page.
                    EXPECT_EQ(untouched.get(project), untouched.get(App::ProjectParms{})) << untouched.name;
                }
        }
}

}  // namespace
