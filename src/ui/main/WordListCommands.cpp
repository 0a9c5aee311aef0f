// Import and Export of word lists: the pairs of a spreadsheet, a flash-card
// program or a KVTML file become a new untitled quiz, and a quiz goes out as
// such a list.

#include "ui/main/MainWindow.h"

#include "core/QuotedPath.h"
#include "ui/auxiliary/NotesWindow.h"
#include "wordlist/QuizSplit.h"
#include "wordlist/WordList.h"
#include "wordlist/WordListPreview.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace vocarium {

namespace {

QString importFilter() {
    return QCoreApplication::translate(
        "vocarium::MainWindow", "Word Lists (*.csv *.tsv *.txt *.kvtml)|*.csv;*.tsv;*.txt;*.kvtml|"
                                "All Files (*)|*");
}
QString exportFilter() {
    return QCoreApplication::translate(
        "vocarium::MainWindow",
        "Comma-Separated Values (*.csv)|*.csv|Tab-Separated Values (*.tsv *.txt)|"
        "*.tsv;*.txt|KWordQuiz and Parley (*.kvtml)|*.kvtml");
}

// "200 pairs imported; 801 pairs after them left out. 1 pair without both a
// question and an answer was left out." Each text with a count has its one
// and its many in English, chosen by the count, and Qt's plural forms in
// every language.
QString importedText(const WordList& list) {
    const int n = static_cast<int>(list.pairs.size());
    QString text =
        n == 1
            ? QCoreApplication::translate("vocarium::MainWindow", "%n pair imported", nullptr, n)
            : QCoreApplication::translate("vocarium::MainWindow", "%n pairs imported", nullptr, n);
    if (list.cut > 0)
        text +=
            QStringLiteral("; ") +
            (list.cut == 1
                 ? QCoreApplication::translate("vocarium::MainWindow",
                                               "%n pair after them left out", nullptr, list.cut)
                 : QCoreApplication::translate("vocarium::MainWindow",
                                               "%n pairs after them left out", nullptr, list.cut));
    text += u'.';
    if (list.skipped > 0)
        text += u' ' + (list.skipped == 1
                            ? QCoreApplication::translate(
                                  "vocarium::MainWindow",
                                  "%n pair without both a question and an answer was left out.",
                                  nullptr, list.skipped)
                            : QCoreApplication::translate(
                                  "vocarium::MainWindow",
                                  "%n pairs without both a question and an answer were left out.",
                                  nullptr, list.skipped));
    return text;
}
} // namespace

void MainWindow::takeWordList(const WordList& list) {
    endQuizPass();
    // Importing loads the notes window, hidden when it is not shown.
    notesWindow();
    // Untitled, so that the next Save asks where the quiz file goes and no file
    // the list came from is written over.
    doc.replaceBank(
        BankContent{.pairs = list.pairs, .notes = list.notes, .path = QString(), .modified = true});
    enterEditMode();
    showRecord();
    if (!list.notes.isEmpty() && !settings.notesOn())
        showNotes();
    markDataChanged();
}

void MainWindow::importWordList() {
    const std::optional<QString> chosen = chooseFileToOpen(importFilter());
    if (!chosen)
        return;
    const auto refuse = [&](const WordListImport& read) {
        outside.boxes.show(tr("Cannot import the word list %1:").arg(quotedPath(*chosen)) +
                           QStringLiteral("\r\n") + read.message() + QStringLiteral("\r\n") +
                           tr("The quiz is as it was."));
    };
    // Only a file that cannot be read, or is no text, is refused before the
    // dialog; for any other the dialog says what its reading found, and a
    // choice there may give a list.
    ImportPlan plan = ImportPlan::fromFile(*chosen);
    if (plan.refusal()) {
        refuse(*plan.refusal());
        return;
    }
    const ImportAnswer answer = outside.importer.choose(plan, *chosen);
    if (answer == ImportAnswer::Cancel)
        return;
    const WordListImport read = plan.take(answer);
    if (!read.ok()) {
        refuse(read);
        return;
    }
    if (answer == ImportAnswer::Split) {
        splitWordList(read.list, *chosen);
        return;
    }
    takeWordList(read.list);
    if (read.list.skipped > 0 || read.list.cut > 0)
        outside.boxes.show(importedText(read.list));
}

void MainWindow::splitWordList(const WordList& list, const QString& source) {
    const std::optional<QString> folder = outside.dialogs.chooseFolder();
    if (!folder)
        return;
    const QString baseName = QFileInfo(source).completeBaseName();
    SplitWrite split = writeSplitQuizzes(list, *folder, baseName, false);
    if (!split.existing.isEmpty()) {
        // Ten names at most, so that the question and its buttons fit on the
        // screen however many files are there.
        constexpr qsizetype Named = 10;
        QStringList names;
        for (qsizetype i = 0; i < std::min(Named, split.existing.size()); ++i)
            names.append(quotedPath(split.existing[i]));
        const qsizetype more = split.existing.size() - names.size();
        if (more > 0)
            names.append(tr("and %Ln more", nullptr, int(more)));
        MessageRequest ask = questionBox(
            (split.existing.size() == 1
                 ? tr("This file is there already:") + QStringLiteral("\r\n")
                 : tr("These files are there already:") + QStringLiteral("\r\n")) +
                names.join(QStringLiteral("\r\n")) +
                (split.existing.size() == 1 ? QStringLiteral("\r\n") + tr("Replace it?")
                                            : QStringLiteral("\r\n") + tr("Replace them?")),
            MsgButtons::YesNo, tr("Split Word List"), MsgResult::No);
        if (outside.boxes.show(ask) != MsgResult::Yes)
            return;
        split = writeSplitQuizzes(list, *folder, baseName, true);
    }
    if (!split.ok()) {
        QStringList names;
        for (const QString& path : split.written)
            names.append(QFileInfo(path).fileName());
        outside.boxes.show(
            tr("Cannot split the word list %1 into quizzes:").arg(quotedPath(source)) +
            QStringLiteral("\r\n") + split.error + QStringLiteral("\r\n") +
            (names.isEmpty()
                 ? tr("No quiz file was written.")
                 : tr("Written before the fault: ") + names.join(QStringLiteral(", ")) + u'.') +
            QStringLiteral("\r\n") + tr("The quiz is as it was."));
        return;
    }
    openQuizPath(split.written.front());
}

void MainWindow::exportWordList() {
    takePendingEdits();
    // What the window shows: in edit mode the boxes hold the record on screen,
    // which the bank takes only when the user moves on.
    WordList list;
    list.notes = doc.notes();
    for (int i = 0; i < doc.count(); ++i) {
        list.pairs.append(currentMode == Mode::Edit && i == doc.current() ? face->typedPair()
                                                                          : doc.pair(i));
    }
    // The blank record kept ready for the next pair is no pair, as for Save.
    if (!list.pairs.isEmpty() && list.pairs.back().question.isEmpty() &&
        list.pairs.back().answer.isEmpty())
        list.pairs.removeLast();
    if (list.pairs.isEmpty()) {
        outside.boxes.show(tr("There are no questions to export."));
        return;
    }

    // The type chosen in the dialog completes a name without an ending, so
    // that the question about replacing a file is about the one written.
    const std::optional<QString> chosen =
        outside.dialogs.saveFile(exportFilter(), TypedName::ChosenTypeExtension);
    if (!chosen)
        return;
    const std::optional<WordListFormat> format = wordListFormatFor(*chosen);
    if (!format) {
        outside.boxes.show(tr("Nothing was exported to %1:").arg(quotedPath(*chosen)) +
                           QStringLiteral("\r\n") +
                           tr("the name must end in .csv, .tsv, .txt or .kvtml, which "
                              "says the kind of list to write."));
        return;
    }
    const QString failed =
        writeWordListFile(*chosen, encodeWordList(list, *format, exportTitleFor(*chosen)));
    if (!failed.isEmpty())
        outside.boxes.show(tr("Cannot export the word list %1:").arg(quotedPath(*chosen)) +
                           QStringLiteral("\r\n") + failed);
}

} // namespace vocarium
