#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace vocarium {

// The bank holds records 1 to MaxRecords; slot 0 of every array is never used.
inline constexpr int MaxRecords = 200;
inline constexpr int SlotCount = MaxRecords + 1;

inline const QString ApplicationTitle = QStringLiteral("Vocarium");

using TextSlots = std::array<QString, SlotCount>;
using IndexSlots = std::array<std::int16_t, SlotCount>;

// Everything the windows share. One instance is owned by the application and
// handed to each window by reference. The main window keeps its own EditMode,
// FilePath, ClipQuestion and ClipAnswer.
struct QuizState {
    // The question bank.
    TextSlots Questions{};
    TextSlots Answers{};
    std::int16_t QuestionCount = 1;
    std::int16_t CurrentIndex = 1;

    // Quiz or reverse quiz.
    bool ReverseMode = false;

    // The pass under way.
    IndexSlots QuizOrder{};
    std::int16_t QuizPos = 0;
    std::int16_t QuizSize = 0;
    IndexSlots MissedList{};
    std::int16_t MissedCount = 0;
    IndexSlots DrawnFlags{};

    // Options and the recent-file list, restored from the settings at load.
    bool SpanishOn = true;
    bool ColorRampOn = true;
    bool NotesVisible = true;
    std::array<QString, 4> MruFiles{};
    std::int16_t MruCount = 0;

    // The open file.
    QString FileTitle = QStringLiteral("NEW");
    QString NotesText;
    bool DataChanged = false;

    // Internal clipboard: whole pair or a piece of text.
    bool PairOnClipboard = false;

    const QString CrLf = QStringLiteral("\r\n");

    // True when the record at QuestionCount is the trailing blank record.
    bool lastRecordIsBlank() const;
    // Drops the trailing blank record, if there is one; returns whether it did.
    bool dropTrailingBlankRecord();
};

} // namespace vocarium
