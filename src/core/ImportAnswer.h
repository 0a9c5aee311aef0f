#pragma once

namespace vocarium {

// What the user does with a word list in the import dialog.
enum class ImportAnswer {
    Cancel,
    Import,
    // A list longer than a quiz: only its first quiz's worth of pairs.
    FirstQuiz,
    // A list longer than a quiz: split into quiz files in a folder.
    Split,
};

} // namespace vocarium
