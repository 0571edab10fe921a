/*
 * Looks up the name parts for an Orvello tool's files by its id. The parts hold no dot or folder;
 * the caller adds both.
 */
#include "app/companions/orvello/orvello_file_names.h"

namespace App {

// Knows more ids than the two extension tables: ofRxInterval gives "rx_interval" here but "" from
// both of them.
std::string ConfigFileBaseName(int32_t id) {
    switch (id) {
        case ofOffsets: return "offsets";
        case ofNodes: return "nodes";
        case ofCompare: return "compare";
        case ofStreamerDepth: return "streamer_depth";
        case ofRxInterval: return "rx_interval";
        case ofIntegrity: return "integrity";
        case ofFeather: return "feather";
        default: return "";
    }
}

// A caller must not build a name from "": "default." would be left without an extension.
std::string CriteriaFileExtension(int32_t id) {
    switch (id) {
        case ofOffsets: return "ocf";
        case ofNodes: return "ncf";
        case ofCompare: return "ccf";
        case ofStreamerDepth: return "sdcf";
        default: return "";
    }
}

std::string PlotFileExtension(int32_t id) {
    switch (id) {
        case ofOffsets: return "opf";
        case ofNodes: return "npf";
        case ofCompare: return "cpf";
        case ofStreamerDepth: return "sdpf";
        default: return "";
    }
}

}  // namespace App
