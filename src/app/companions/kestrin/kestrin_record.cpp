/*
 * Builds the starting colour key table, giving entry i of each key the gradient's colour for i.
 */
#include "app/companions/kestrin/kestrin_record.h"

#include "utils/colours.h"

namespace App {

colour_key_table DefaultColourKeyTable() {
    colour_key_table table{};
    for (auto& key : table)
        for (std::size_t i = 0; i < key.size(); ++i) key[i].colour = Utils::ColourKeyColour(static_cast<int>(i));
    return table;
}

}  // namespace App
