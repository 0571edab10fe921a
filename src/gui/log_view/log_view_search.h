#pragma once
// Finding a phrase in the text of a log view, the rules behind its find,
// replace and filter commands. Texts are UTF-16 and positions count its code
// units, the unit of the text area itself, so results can be selected as they
// are. Without match case, letters of the Latin, Greek and Cyrillic alphabets
// match in either case. A whole-word match has no word character (letter,
// digit or "_") right before or after it. An empty phrase is never found.

#include <cstddef>
#include <optional>
#include <string_view>

namespace Gui {

struct TextRange {
    std::size_t start = 0;
    std::size_t length = 0;

    std::size_t End() const { return start + length; }
    bool operator==(const TextRange&) const = default;
};

struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false;
};

enum class SearchDirection { Down, Up };

// Down: the first match from the end of the selection to the end of the text.
// Up: the match nearest before the selection, trying the start positions from
// selection start minus the phrase's length down to 0.
std::optional<TextRange> FindPhrase(std::u16string_view text, std::u16string_view phrase, TextRange selection,
                                    SearchDirection direction, SearchOptions options);

// The first match that starts at or after from and ends at or before end.
std::optional<TextRange> FindPhraseWithin(std::u16string_view text, std::u16string_view phrase, std::size_t from,
                                          std::size_t end, SearchOptions options);

// text is the phrase itself: exactly, or in either letter case unless matchCase.
bool SamePhrase(std::u16string_view text, std::u16string_view phrase, bool matchCase);

// The filter's test: the line holds the phrase anywhere (an empty phrase
// counts as held).
bool LineContains(std::u16string_view line, std::u16string_view phrase, bool caseSensitive);

}  // namespace Gui
