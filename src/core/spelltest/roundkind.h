#pragma once

namespace wl {

// Which round a child's answers came from: a list's test (the only one scored in the log),
// the practice of the words it missed, or a review of tricky words.
enum class RoundKind { Test, Practice, Review };

} // namespace wl
