/*
 * Lets the user adjust how a word list is read, with a live preview, and turns the outcome into an
 * ImportAnswer. The ImportPlan holds the reading choices; the widgets only mirror it. Each change
 * of such a choice goes to a setter of the plan and then to showPreview, which redraws the whole
 * dialog from plan.preview(), so a choice the plan alters is shown as altered. Only the choice
 * between splitting and the first quiz lives in the dialog itself, in its radio buttons.
 * DialogImportChooser runs the dialog and asks for answer() once it has closed.
 */
#include "ui/auxiliary/ImportDialog.h"

#include "core/QuizDocument.h"
#include "wordlist/QuizSplit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace vocarium {

namespace {

namespace on = importDialogName;

// The separators the reader takes by name in a "#separator:" header; any
// other character that header names is added to the box as itself.
const std::array<std::pair<char, const char*>, 6> Separators{{
    {',', QT_TRANSLATE_NOOP("vocarium::ImportDialog", "Comma")},
    {';', QT_TRANSLATE_NOOP("vocarium::ImportDialog", "Semicolon")},
    {'\t', QT_TRANSLATE_NOOP("vocarium::ImportDialog", "Tab")},
    {'|', QT_TRANSLATE_NOOP("vocarium::ImportDialog", "Pipe (|)")},
    {':', QT_TRANSLATE_NOOP("vocarium::ImportDialog", "Colon (:)")},
    {' ', QT_TRANSLATE_NOOP("vocarium::ImportDialog", "Space")},
}};

// The encoding travels as each item's data, so the order here is only the order on screen. An
// encoding the plan can report but this table lacks would leave the box blank, as findData would
// give -1.
const std::array<std::pair<TextEncoding, const char*>, 5> Encodings{{
    {TextEncoding::Utf8, "UTF-8"},
    {TextEncoding::Windows1252, "Windows-1252"},
    {TextEncoding::Utf16, "UTF-16LE"},
    {TextEncoding::Utf16BigEndian, "UTF-16BE"},
    {TextEncoding::LineByLine,
     QT_TRANSLATE_NOOP("vocarium::ImportDialog", "UTF-8, else Windows-1252, line by line")},
}};

// A column wider than this is cut in the table; the whole text is its tip.
constexpr int WidestColumn = 260;
// The letters of a column's name the question's and the answer's boxes show.
constexpr int BoxLetters = 16;

// The column counts from 0 and the name shown from 1: an unnamed column 2 becomes "Column 3".
// value() gives an empty string past the end of the names, so a file with too few names needs no
// check.
QString columnName(const WordListPreview& preview, int column) {
    const QString name = preview.columnNames.value(column).trimmed();
    return name.isEmpty()
               ? QCoreApplication::translate("vocarium::ImportDialog", "Column %1").arg(column + 1)
               : name;
}

// The table shows each text on one line.
QString oneLine(QString text) {
    // The pair must go first: replacing the lone line feed first would leave the carriage return
    // behind. "a\r\nb" becomes "a b", with one space.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
}

} // namespace

// Keeps a reference to the plan, which must outlive the dialog. The base name loses only the last
// suffix, so "words.v2.csv" gives "words.v2" for the names of the split quizzes.
ImportDialog::ImportDialog(ImportPlan& plan, const QString& path, QWidget* parent)
    : QDialog(parent), plan(plan), baseName(QFileInfo(path).completeBaseName()) {
    setObjectName(on::dialog);
    setWindowTitle(tr("Import %1").arg(QFileInfo(path).fileName()));

    languagesLabel = new QLabel(this);
    languagesLabel->setObjectName(on::languages);
    languagesLabel->setWordWrap(true);

    separatorBox = new QComboBox(this);
    separatorBox->setObjectName(on::separator);
    for (const auto& [separator, name] : Separators)
        separatorBox->addItem(tr(name), int(separator));
    separatorLabel = new QLabel(tr("&Separator:"), this);
    separatorLabel->setBuddy(separatorBox);

    encodingBox = new QComboBox(this);
    encodingBox->setObjectName(on::encoding);
    for (const auto& [encoding, name] : Encodings)
        encodingBox->addItem(tr(name), int(encoding));
    encodingLabel = new QLabel(tr("&Encoding:"), this);
    encodingLabel->setBuddy(encodingBox);

    firstLineNamesBox = new QCheckBox(tr("&First line holds column names"), this);
    firstLineNamesBox->setObjectName(on::firstLineNames);
    htmlBox = new QCheckBox(tr("Fields hold &HTML"), this);
    htmlBox->setObjectName(on::html);
    htmlBox->setToolTip(tr("Tags and entities become the text they show, as Anki reads them"));

    questionBox = new QComboBox(this);
    questionBox->setObjectName(on::questionColumn);
    // A long column name is cut in the box, not the dialog widened past the
    // screen; its whole name is the item's tip.
    questionBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    questionBox->setMinimumContentsLength(BoxLetters);
    questionLabel = new QLabel(tr("&Question:"), this);
    questionLabel->setBuddy(questionBox);
    answerBox = new QComboBox(this);
    answerBox->setObjectName(on::answerColumn);
    answerBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    answerBox->setMinimumContentsLength(BoxLetters);
    answerLabel = new QLabel(tr("&Answer:"), this);
    answerLabel->setBuddy(answerBox);

    table = new QTableWidget(this);
    table->setObjectName(on::table);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    // A name cut in the header keeps its start.
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalHeader()->setTextElideMode(Qt::ElideRight);

    summaryLabel = new QLabel(this);
    summaryLabel->setObjectName(on::summary);
    summaryLabel->setWordWrap(true);
    // Plain text, so that anything in the summary that looks like a tag is shown as it stands, not
    // taken as markup.
    summaryLabel->setTextFormat(Qt::PlainText);

    lengthGroup = new QGroupBox(this);
    lengthGroup->setObjectName(on::length);
    splitButton = new QRadioButton(lengthGroup);
    splitButton->setObjectName(on::split);
    firstQuizButton = new QRadioButton(
        tr("Import only the first %n pairs", nullptr, QuizDocument::MaxPairs), lengthGroup);
    firstQuizButton->setObjectName(on::firstQuiz);
    splitButton->setChecked(true);
    auto* lengthLayout = new QVBoxLayout(lengthGroup);
    lengthLayout->addWidget(splitButton);
    lengthLayout->addWidget(firstQuizButton);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* choices = new QGridLayout;
    choices->addWidget(separatorLabel, 0, 0);
    choices->addWidget(separatorBox, 0, 1);
    choices->addWidget(encodingLabel, 0, 2);
    choices->addWidget(encodingBox, 0, 3);
    choices->addWidget(firstLineNamesBox, 1, 0, 1, 2);
    choices->addWidget(htmlBox, 1, 2, 1, 2);
    choices->addWidget(questionLabel, 2, 0);
    choices->addWidget(questionBox, 2, 1);
    choices->addWidget(answerLabel, 2, 2);
    choices->addWidget(answerBox, 2, 3);
    // Column 4 holds no widget; it takes the spare width, so the choices stay together at the
    // left.
    choices->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(languagesLabel);
    layout->addLayout(choices);
    layout->addWidget(table, 1);
    layout->addWidget(summaryLabel);
    layout->addWidget(lengthGroup);
    layout->addWidget(buttons);

    // A combo box emits activated only when the user chooses, but a check box emits toggled for
    // changes made by code too. That is why showPreview blocks signals while it fills them.
    connect(separatorBox, &QComboBox::activated, this, &ImportDialog::chooseSeparator);
    connect(encodingBox, &QComboBox::activated, this, &ImportDialog::chooseEncoding);
    connect(firstLineNamesBox, &QCheckBox::toggled, this, &ImportDialog::chooseFirstLineNames);
    connect(htmlBox, &QCheckBox::toggled, this, &ImportDialog::chooseHtml);
    connect(questionBox, &QComboBox::activated, this, &ImportDialog::chooseColumns);
    connect(answerBox, &QComboBox::activated, this, &ImportDialog::chooseColumns);

    // Must come after all the widgets are made, as it touches nearly every one of them.
    showPreview();
    resize(720, 520);
}

// Meant to be asked after the dialog has closed. The order matters: a list that cannot be read is
// a Cancel even if accepted, and the radio buttons count only for a list longer than a quiz, since
// they are hidden otherwise.
ImportAnswer ImportDialog::answer() const {
    if (result() != QDialog::Accepted || !plan.preview().ok())
        return ImportAnswer::Cancel;
    if (!plan.preview().longerThanAQuiz())
        return ImportAnswer::Import;
    return splitButton->isChecked() ? ImportAnswer::Split : ImportAnswer::FirstQuiz;
}

void ImportDialog::chooseSeparator(int index) {
    plan.setSeparator(static_cast<char>(separatorBox->itemData(index).toInt()));
    showPreview();
}

void ImportDialog::chooseEncoding(int index) {
    plan.setEncoding(static_cast<TextEncoding>(encodingBox->itemData(index).toInt()));
    showPreview();
}

void ImportDialog::chooseFirstLineNames(bool names) {
    plan.setFirstLineNames(names);
    showPreview();
}

void ImportDialog::chooseHtml(bool html) {
    plan.setHtml(html);
    showPreview();
}

// Serves both boxes, so it passes both columns whichever of them changed. The item data is the
// column in the file, which can differ from the item's place in the box.
void ImportDialog::chooseColumns() {
    plan.setColumns(questionBox->currentData().toInt(), answerBox->currentData().toInt());
    showPreview();
}

// Takes what was typed as a column number from 1, else as the name of a listed column. With 12
// columns, "12" gives column 11 counted from 0, while "13" is out of range and is then looked up
// as a name. The number wins, so typing "3" means the third column even if another is named "3".
void ImportDialog::chooseTypedColumn(QComboBox* box) {
    const WordListPreview& preview = plan.preview();
    const QString typed = box->currentText().trimmed();
    bool number = false;
    const int column = typed.toInt(&number) - 1;
    const int choosable = std::max(preview.columnCount, 2);
    int chosen = -1;
    if (number && column >= 0 && column < choosable)
        chosen = column;
    else if (const int item = box->findText(typed); item >= 0)
        chosen = box->itemData(item).toInt();
    if (chosen < 0) {
        // Neither a column's number nor its name: the box shows the choice
        // as it was.
        showPreview();
        return;
    }
    const bool question = box == questionBox;
    // Only the box typed in changes its column; the other keeps the one the plan has now.
    plan.setColumns(question ? chosen : preview.questionColumn,
                    question ? preview.answerColumn : chosen);
    showPreview();
}

// Redraws everything from the plan and can be called any number of times. It settles which columns
// are shown, fills the boxes with signals blocked, then fills the table, the summary and the
// length choice. The lists shown and names run in parallel: names[i] belongs to file column
// shown[i].
void ImportDialog::showPreview() {
    const WordListPreview& preview = plan.preview();
    const bool kvtml = preview.kvtml;

    // KVTML names its languages and has no separator, encoding or line of names
    // to choose.
    languagesLabel->setVisible(kvtml);
    for (QWidget* widget :
         {static_cast<QWidget*>(separatorLabel), static_cast<QWidget*>(separatorBox),
          static_cast<QWidget*>(encodingLabel), static_cast<QWidget*>(encodingBox),
          static_cast<QWidget*>(firstLineNamesBox), static_cast<QWidget*>(htmlBox)})
        widget->setVisible(!kvtml);
    questionLabel->setText(kvtml ? tr("&Question language:") : tr("&Question column:"));
    answerLabel->setText(kvtml ? tr("&Answer language:") : tr("&Answer column:"));

    // A row may hold more cells than the column count says, and the table shows those too. At
    // least two columns are shown, one each for question and answer.
    const int columns = [&] {
        int widest = std::max(preview.columnCount, 2);
        for (const QStringList& row : preview.rows)
            widest = std::max(widest, int(row.size()));
        return widest;
    }();
    // The first columns, and the question's and the answer's after them.
    QList<int> shown;
    for (int c = 0; c < std::min(columns, WordListPreview::ShownColumns); ++c)
        shown.append(c);
    // Taking the smaller first keeps shown in ascending order, which the filling of the boxes
    // relies on; the check with contains stops a column chosen for both from appearing twice.
    for (const int chosen : {std::min(preview.questionColumn, preview.answerColumn),
                             std::max(preview.questionColumn, preview.answerColumn)}) {
        if (chosen >= WordListPreview::ShownColumns && !shown.contains(chosen))
            shown.append(chosen);
    }
    QStringList names;
    for (const int c : shown)
        names.append(columnName(preview, c));
    // Cut to the real column count, since shown has at least two entries even for fewer languages.
    // The max matters because mid() with a negative length would take all the names.
    if (kvtml)
        languagesLabel->setText(
            tr("Languages: ") +
            names.mid(0, std::max(preview.columnCount, 0)).join(QStringLiteral(", ")));

    {
        // Without these, setChecked below would emit toggled, which sets the plan again and calls
        // this method from within itself. The braces end the blocking once the boxes are filled.
        const QSignalBlocker a(separatorBox), b(encodingBox), c(firstLineNamesBox), d(questionBox),
            e(answerBox), f(htmlBox);
        // The box never shows blank: a separator the file's header names
        // that is none of the above is shown as itself.
        if (!kvtml && separatorBox->findData(int(preview.separator)) < 0)
            separatorBox->addItem(tr("\"%1\"").arg(QLatin1Char(preview.separator)),
                                  int(preview.separator));
        separatorBox->setCurrentIndex(separatorBox->findData(int(preview.separator)));
        encodingBox->setCurrentIndex(encodingBox->findData(int(preview.encoding)));
        firstLineNamesBox->setChecked(preview.firstLineNames);
        htmlBox->setChecked(preview.html);
        // The column choices come from the plan, which may change a choice the
        // file does not allow.
        const int choosable = std::max(preview.columnCount, 2);
        for (QComboBox* box : {questionBox, answerBox}) {
            box->clear();
            // Stops at the first column that cannot be chosen. As shown ascends, the items filled
            // are an unbroken run and item i matches names[i].
            for (qsizetype i = 0; i < shown.size() && shown[i] < choosable; ++i) {
                box->addItem(names[i], shown[i]);
                if (names[i].size() > BoxLetters)
                    box->setItemData(int(i), names[i], Qt::ToolTipRole);
            }
            // Where the box cannot list every column, a column's number is
            // typed in it.
            const bool typed = choosable > WordListPreview::ShownColumns;
            // Done only on a change, because each pass through here connects the line edit anew;
            // repeating it at every redraw would run chooseTypedColumn several times for one
            // Return.
            if (box->isEditable() != typed) {
                box->setEditable(typed);
                if (typed) {
                    // Otherwise Return would add the typed text to the list as an item with no
                    // column as its data.
                    box->setInsertPolicy(QComboBox::NoInsert);
                    box->lineEdit()->setToolTip(
                        tr("Type a column's number to choose one the list leaves out"));
                    connect(box->lineEdit(), &QLineEdit::returnPressed, this,
                            [this, box] { chooseTypedColumn(box); });
                }
            }
        }
        // Looked up by data and not by position, since a chosen column beyond the first ones sits
        // right after them in the list.
        questionBox->setCurrentIndex(questionBox->findData(preview.questionColumn));
        answerBox->setCurrentIndex(answerBox->findData(preview.answerColumn));
        // An item without a tip gives an empty string, which also clears the tip left by an
        // earlier choice.
        for (QComboBox* box : {questionBox, answerBox})
            box->setToolTip(box->currentData(Qt::ToolTipRole).toString());
    }

    // A first line of names is already in the header, so the table skips it: 10 preview rows give
    // 9 table rows, and row 0 shows rows[1]. The max keeps an empty preview from giving -1 rows.
    const qsizetype firstRow = preview.firstLineNames ? 1 : 0;
    const int rows = int(std::max<qsizetype>(preview.rows.size() - firstRow, 0));
    table->clear();
    table->setColumnCount(int(shown.size()));
    table->setRowCount(rows);
    for (int i = 0; i < shown.size(); ++i) {
        const int c = shown[i];
        QString header = names[i];
        // If one column is both question and answer, it is marked as the question only.
        if (c == preview.questionColumn)
            header += tr(" (question)");
        else if (c == preview.answerColumn)
            header += tr(" (answer)");
        auto* item = new QTableWidgetItem(header);
        if (c == preview.questionColumn || c == preview.answerColumn) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        table->setHorizontalHeaderItem(i, item);
    }
    for (int r = 0; r < rows; ++r) {
        const QStringList& cells = preview.rows[r + firstRow];
        for (int i = 0; i < shown.size(); ++i) {
            const int c = shown[i];
            // A row shorter than the rest leaves its last cells blank.
            if (c >= cells.size())
                continue;
            auto* item = new QTableWidgetItem(oneLine(cells[c]));
            // The tip takes the cell's own text, with the line breaks that oneLine removed.
            if (cells[c].size() > 40)
                item->setToolTip(cells[c]);
            table->setItem(r, i, item);
        }
    }
    table->resizeColumnsToContents();
    // Caps the widths only after they were fitted to the contents, which would otherwise undo the
    // cap.
    for (int i = 0; i < shown.size(); ++i) {
        table->setColumnWidth(i, std::min(table->columnWidth(i), WidestColumn));
        // A name too long for its column is cut in the header: its tip is the
        // whole name.
        if (table->horizontalHeader()->sectionSizeHint(i) > table->columnWidth(i))
            table->horizontalHeaderItem(i)->setToolTip(names[i]);
    }

    summaryLabel->setText(preview.summary());

    const bool longer = preview.ok() && preview.longerThanAQuiz();
    lengthGroup->setVisible(longer);
    if (longer) {
        // The summary above says how long the list is.
        const QList<int> sizes = splitSizes(preview.read.list.pairs.size());
        // Both dereferences need at least one size in the list. Sizes of 134, 133 and 133 read
        // "133 or 134"; equal sizes read as one number.
        const int smallest = *std::min_element(sizes.begin(), sizes.end());
        const int largest = *std::max_element(sizes.begin(), sizes.end());
        const QString each = smallest == largest ? QString::number(smallest)
                                                 : tr("%1 or %2").arg(smallest).arg(largest);
        // tr() fills in %n first; the two-argument arg() then replaces %1 and %2 in one pass, so a
        // "%1" within the file's name stays as it is. Three quizzes from "list" read "list-1.qz to
        // list-3.qz".
        splitButton->setText(tr("Split it into %n quizzes of %1 pairs, %2-1.qz to "
                                "%2-%n.qz, in a folder you choose",
                                nullptr, int(sizes.size()))
                                 .arg(each, baseName));
    }
    buttons->button(QDialogButtonBox::Ok)->setEnabled(preview.ok());
}

// Blocks until the dialog closes. The plan is changed while the user tries things out, so it keeps
// those choices even when the answer is Cancel.
ImportAnswer DialogImportChooser::choose(ImportPlan& plan, const QString& path) {
    ImportDialog dialog(plan, path, parentWidget);
    dialog.exec();
    return dialog.answer();
}

} // namespace vocarium
