#include "Outside.h"

#include "QuizState.h"

namespace vocarium {

QString MessageRequest::shownTitle() const {
    return title.isEmpty() ? ApplicationTitle : title;
}

} // namespace vocarium
