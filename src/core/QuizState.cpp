/*
 * Detects an empty record at the end of the bank and removes it by lowering QuestionCount alone.
 */
#include "QuizState.h"

namespace vocarium {

bool QuizState::lastRecordIsBlank() const {
    if (QuestionCount < 1 || QuestionCount > MaxRecords)
        return false;
    return Questions[QuestionCount].isEmpty() && Answers[QuestionCount].isEmpty();
}

bool QuizState::dropTrailingBlankRecord() {
    if (!lastRecordIsBlank())
        return false;
    --QuestionCount;
    return true;
}

} // namespace vocarium
