#pragma once

#include "core/BrowserLauncher.h"
#include "core/HelpViewer.h"
#include "core/ImportAnswer.h"
#include "core/ProgramStarter.h"
#include "core/Registry.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace vocarium {

// The program meets the outside world (message boxes, chance, time) only
// through these, so tests can script every answer.

enum class MsgButtons { OK, OKCancel, YesNo };
enum class MsgIcon { None, Information };
enum class MsgResult { OK, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    // Empty means the box shows the application title.
    QString title;
    // The button a plain Enter presses; when unset, the first button.
    std::optional<MsgResult> defaultButton;
    // Beneath the text, in a view of its own that scrolls: a reply compared
    // with the answer it should have been, as rich text and, for a screen
    // reader, as plain text. Empty: the box has no such view.
    QString comparisonHtml;
    QString comparisonText;

    QString shownTitle() const;
};

// A box of the given text, buttons, icon and title; Enter presses the first
// button.
inline MessageRequest messageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                                 const QString& title) {
    MessageRequest request;
    request.text = text;
    request.buttons = buttons;
    request.icon = icon;
    request.title = title;
    return request;
}

// A question with no icon: its text, its buttons, its title and the button a
// plain Enter presses.
inline MessageRequest questionBox(const QString& text, MsgButtons buttons, const QString& title,
                                  std::optional<MsgResult> defaultButton) {
    MessageRequest request = messageBox(text, buttons, MsgIcon::None, title);
    request.defaultButton = defaultButton;
    return request;
}

// A box closed with Esc or its close button answers Cancel, whatever its
// buttons: on a Yes/No box that is neither answer.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgResult show(const MessageRequest& request) = 0;

    MsgResult show(const QString& text, MsgButtons buttons = MsgButtons::OK,
                   MsgIcon icon = MsgIcon::None, const QString& title = {}) {
        return show(messageBox(text, buttons, icon, title));
    }
};

// Uniform numbers in [0, 1): never 1.0.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual float next() = 0;
};

// Letting pending events run in the middle of a handler, and the short
// pauses of the colour ramp and the save progress.
class Pacing {
public:
    virtual ~Pacing() = default;
    virtual void letEventsRun() = 0;
    virtual void pause(std::chrono::milliseconds duration) = 0;
};

// The wall clock: when an answer was given, and which pairs are due.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
};

// How the save dialog takes the name the user typed.
enum class TypedName {
    AsTyped,
    // A name that ends in none of the filter's extensions gets the first one
    // of the type chosen in the dialog, before the dialog asks about
    // replacing a file.
    ChosenTypeExtension,
};

// The name a save dialog gives for a typed one (a file name or a path) when
// the type chosen is the filter's entry at chosenType, counted from 0.
QString withChosenTypeExtension(const QString& typed, const QString& filter, qsizetype chosenType);

// The open and save dialogs: a path, or nothing when the user cancels. The
// filter comes as "Description (*.ext)|*.ext", pairs joined by '|', and the
// extensions of one type as "*.tsv;*.txt".
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<QString> openFile(const QString& filter) = 0;
    // Choosing an existing file asks before replacing it.
    virtual std::optional<QString> saveFile(const QString& filter,
                                            TypedName naming = TypedName::AsTyped) = 0;
    // A folder to write into; nothing when the user cancels.
    virtual std::optional<QString> chooseFolder() = 0;
};

// The word-list reader's plan of an import. The core knows it only by name:
// the chooser is handed one and gives it back changed.
class ImportPlan;

// The import dialog: shows the plan's preview of the file at path, and makes
// the user's choices (separator, encoding, columns...) on the plan.
class ImportChooser {
public:
    virtual ~ImportChooser() = default;
    virtual ImportAnswer choose(ImportPlan& plan, const QString& path) = 0;
};

// What a window needs of the outside, handed to it when it is made.
struct Outside {
    MessageBoxes& boxes;
    RandomSource& random;
    Pacing& pacing;
    FileDialogs& dialogs;
    HelpViewer& help;
    Registry& registry;
    ProgramStarter& starter;
    BrowserLauncher& browser;
    ImportChooser& importer;
    Clock& clock;
};

} // namespace vocarium
