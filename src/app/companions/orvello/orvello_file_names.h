#pragma once
// The name tables from which a new Orvello project names its configuration,
// criteria, plot and output files. Only names: no such file is created here.

#include <cstdint>
#include <string>

namespace App {

// Ids of the Orvello tools that own files. The gaps belong to tools without
// files of their own.
enum OrvelloFileId : int32_t {
    ofOffsets = 0,
    ofNodes = 1,
    ofCompare = 2,
    ofStreamerDepth = 3,
    ofRxInterval = 5,
    ofIntegrity = 8,
    ofFeather = 9,
};

// Each gives "" for an id it does not know; only offsets, nodes, compare and
// streamer depth have criteria and plot files.
std::string ConfigFileBaseName(int32_t id);
std::string CriteriaFileExtension(int32_t id);
std::string PlotFileExtension(int32_t id);

}  // namespace App
