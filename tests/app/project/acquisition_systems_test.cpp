/*
 * Pins the table that links stored acquisition system ids to names, and the split into receiver,
 * source and plain systems. Ids run from 0 to 19; projects store them, so a name must stay with
 * its number.
 */
#include "app/project/acquisition_systems.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(AcquisitionSystems, NamesBelongToTheirStoredIds) {
    const struct {
        int32_t id;
        const char* name;
    } cases[] = {
        {0, "SPECTRA/ORCA"}, {4, "SEAPRONAV"}, {9, "TRIGGERFISH"}, {16, "GATOR ROV"},
        {18, "DOLPHIN OBS SOURCE"}, {19, "DOLPHIN OBS RECEIVER"},
        {20, ""}, {-1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(App::AcquisitionSystemName(c.id), c.name);
    }
}

TEST(AcquisitionSystems, EveryNameLeadsBackToItsId) {
    // The round trip also proves the names distinct, since two equal names would lead back to one
    // id.
    for (int32_t id = 0; id < 20; ++id) EXPECT_EQ(App::AcquisitionSystemIndex(App::AcquisitionSystemName(id)), id);
}

TEST(AcquisitionSystems, AnUnknownNameBecomesTheFirstSystem) {
    // The match is exact in case and blanks, and a miss gives 0, the same result as the first
    // system's real name.
    EXPECT_EQ(App::AcquisitionSystemIndex("triggerfish"), 0);
    EXPECT_EQ(App::AcquisitionSystemIndex("TRIGGERFISH "), 0);
    EXPECT_EQ(App::AcquisitionSystemIndex(""), 0);
}

TEST(AcquisitionSystems, ListAppendsTheNamesInDisplayOrder) {
    std::vector<std::string> list{"kept"};
    App::FillAcquisitionSystemList(list);
    // Display order is not id order: SEAPRONAV comes second but has id 4, so a list position must
    // not be stored as an id.
    const std::vector<std::string> expected{
        "kept",
        "SPECTRA/ORCA", "SEAPRONAV", "TRINAV", "QMARINE", "TRIGGERFISH", "GIN2000", "NAVIPAC", "STARFIX",
        "GATOR OBS SOURCE", "GATOR OBS RECEIVER", "GATOR ROV", "TRIGGERFISH OBS SOURCE",
        "TRIGGERFISH OBS RECEIVER", "SEAPRONAV OBS SOURCE", "Q-SEABED OBS RECEIVER", "DOLPHIN OBS SOURCE",
        "DOLPHIN OBS RECEIVER", "P-CABLE NCS", "P-CABLE WGP", "WISDOM"};
    EXPECT_EQ(list, expected);
}

TEST(AcquisitionSystems, NodeSystemsAreReceiversOrSourcesNeverBoth) {
    const std::vector<int32_t> receivers{7, 10, 11, 19};
    const std::vector<int32_t> sources{8, 12, 17, 18};
    // The range goes one past each end, so invalid ids must be neither kind.
    for (int32_t id = -1; id <= 20; ++id) {
        SCOPED_TRACE(id);
        const bool receiver = std::find(receivers.begin(), receivers.end(), id) != receivers.end();
        const bool source = std::find(sources.begin(), sources.end(), id) != sources.end();
        EXPECT_EQ(App::IsReceiverSystem(id), receiver);
        EXPECT_EQ(App::IsSourceSystem(id), source);
    }
}

}  // namespace
