#pragma once

#include <QString>

#include <optional>

namespace vocarium {

// The desktop's help viewer.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Shows the contents topic of the help collection at this path. Gives the
    // reason to tell the user when no viewer could show it.
    virtual std::optional<QString> showContents(const QString& collectionFile) = 0;
};

} // namespace vocarium
