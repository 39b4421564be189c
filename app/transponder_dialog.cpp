/*
 * Lets the user pick transponders from the installed scan tables or from a file and previews what
 * adding them to the channel list would do. One source counts at a time, installedPositions_ or
 * file_, and taking up one clears the other. A new source or choice goes through reload(), which
 * reads the transponders, then showTransponders(), which rebuilds the preview, then
 * refreshOutcomes(), which tries the addition on a copy of the table. Row i of the preview belongs
 * to transponders_[i], and leftOut_ holds the numbers of the rows the user has unchecked.
 */
#include "transponder_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core_text.h"
#include "file_io.h"
#include "list_codes.h"
#include "list_reader.h"
#include "list_writer.h"
#include "message_box.h"
#include "orbital_position.h"
#include "satellites_xml.h"
#include "screen_fit.h"
#include "window_text.h"

namespace quill::app {

// Scan tables have no extension, so no suffix is added to a typed name.
FileDialogSettings addTranspondersSettings() {
  return {TransponderDialog::tr("Add transponders from a scan table or satellites.xml."), "",
          TransponderDialog::tr("Scan tables and satellites.xml|*|XML files|*.xml"), ""};
}

// The table is written out and read back into itself before the transponders go in, so they meet
// the entries in their saved form. This changes the caller's table, so a mere trial has to pass a
// copy, as refreshOutcomes() does.
std::vector<quill::AddOutcome> addAsSaved(quill::ChannelTable& table,
                                          const std::vector<quill::Transponder>& transponders) {
  quill::loadListFromBytes(quill::serializeList(table), table);
  return quill::addTransponders(table, transponders);
}

namespace {

// The first `most` lines, then how many more there are: thousands of files
// must not make a label taller than the screen.
QString someLines(const QStringList& lines, int most) {
  // A list of exactly `most` lines is shown whole. With `most` at 3, five lines become the first
  // three and "… and 2 more".
  if (lines.size() <= most) return lines.join('\n');
  const QString more =
      QCoreApplication::translate("quill::app::TransponderDialog", "\u2026 and %1 more").arg(lines.size() - most);
  return (lines.mid(0, most) << more).join('\n');
}

QString howToGetTables() {
  return QCoreApplication::translate("quill::app::TransponderDialog",
                                     "Install them with “apt install %1”, or read a scan table or a "
                                     "satellites.xml of your own with “From file\u2026”.")
      .arg(QString::fromLatin1(quill::kScanTablesPackage));
}

// Each text is also its item's data, so choices() gets back the very text the core's array holds.
// An initial value that is not among the texts makes findData return -1, and the first item is
// chosen instead.
template <size_t N>
QComboBox* choiceBox(QWidget* parent, const char* name, const std::array<const char*, N>& texts,
                     const std::string& initial) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  for (const char* t : texts) box->addItem(QString::fromLatin1(t), QString::fromLatin1(t));
  box->setCurrentIndex(std::max(0, box->findData(QString::fromStdString(initial))));
  return box;
}

}  // namespace

// The controls must exist before the other two steps write to them. The preview is still empty
// here, so refreshOutcomes() puts the first hint into the summary and disables Ok.
TransponderDialog::TransponderDialog(const quill::ChannelTable& table, QFileDialog& fileDialog,
                                     QWidget* parent)
    : QDialog(parent), table_(table), fileDialog_(fileDialog), tablesFolder_(quill::scanTablesFolder()) {
  setObjectName(QStringLiteral("AddTransponders"));
  setWindowTitle(tr(kAddTranspondersCaption));
  buildControls();
  fillPicker();
  refreshOutcomes();
  // Room for both lists at once, within the screen.
  QSize first(1000, 680);
  // On a screen with 800 by 600 available, 1000 by 680 becomes 800 by 600.
  if (const QScreen* shown = screen()) first = first.boundedTo(shown->availableGeometry().size());
  resize(first);
  keepOnScreen(*this);
}

void TransponderDialog::buildControls() {
  auto* layout = new QVBoxLayout(this);
  // The sources and choices above, the preview below; the user moves the line between.
  split_ = new QSplitter(Qt::Vertical, this);
  split_->setObjectName(QStringLiteral("Split"));
  split_->setChildrenCollapsible(false);
  auto* top = new QWidget(split_);
  auto* topRow = new QHBoxLayout(top);
  topRow->setContentsMargins(0, 0, 0, 0);
  auto* sources = new QVBoxLayout;
  topRow->addLayout(sources, 1);
  auto* pickerLabel = new QLabel(
      tr("Satellites of the installed scan tables (%1); Ctrl or Shift picks several:")
          .arg(messageText(tablesFolder_)),
      top);
  pickerLabel->setWordWrap(true);
  sources->addWidget(pickerLabel);
  picker_ = new QTreeWidget(top);
  picker_->setObjectName(QStringLiteral("SatelliteList"));
  picker_->setHeaderLabels({tr("Position"), tr("Satellites"),
                            tr("Transponders"), tr("Usable")});
  picker_->setRootIsDecorated(false);
  picker_->setUniformRowHeights(true);
  picker_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  picker_->header()->setSectionResizeMode(NamesColumn, QHeaderView::Stretch);
  // Otherwise the last column would take spare width too, which is meant for the satellite names.
  picker_->header()->setStretchLastSection(false);
  connect(picker_, &QTreeWidget::itemSelectionChanged, this, &TransponderDialog::pickInstalled);
  pickerLabel->setBuddy(picker_);
  // A list's name is its own: the label above does not name it.
  picker_->setAccessibleName(tr("Satellites of the installed scan tables"));
  sources->addWidget(picker_, 1);
  pickerNote_ = new QLabel(top);
  pickerNote_->setObjectName(QStringLiteral("ScanTablesNote"));
  pickerNote_->setWordWrap(true);
  pickerNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  sources->addWidget(pickerNote_);

  auto* fileRow = new QHBoxLayout;
  auto* fromFile = new QPushButton(tr("From &file\u2026"), top);
  fromFile->setObjectName(QStringLiteral("FromFile"));
  // Push buttons in a dialog are auto-default, so Enter in the position field could otherwise open
  // the file dialog.
  fromFile->setAutoDefault(false);
  connect(fromFile, &QPushButton::clicked, this, &TransponderDialog::chooseFile);
  fileRow->addWidget(fromFile);
  fileLabel_ = new QLabel(top);
  fileLabel_->setObjectName(QStringLiteral("FileName"));
  // A long path is elided, never a reason for a wider dialog.
  fileLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  fileRow->addWidget(fileLabel_, 1);
  // This box and the position field below stay hidden until chooseFile() has a file that needs
  // them: the box for XML, the field for a scan table whose name tells no position.
  xmlSatellites_ = new QComboBox(top);
  xmlSatellites_->setObjectName(QStringLiteral("FileSatellite"));
  xmlSatellites_->setPlaceholderText(tr("Choose one satellite of the file"));
  xmlSatellites_->setAccessibleName(tr("Satellite of the file"));
  xmlSatellites_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  xmlSatellites_->setMinimumContentsLength(kSatelliteBoxCharacters);
  xmlSatellites_->hide();
  connect(xmlSatellites_, &QComboBox::currentIndexChanged, this, &TransponderDialog::pickXmlSatellite);
  fileRow->addWidget(xmlSatellites_);
  filePosition_ = new QLineEdit(top);
  filePosition_->setObjectName(QStringLiteral("FilePosition"));
  filePosition_->setPlaceholderText(tr("Its position, such as 19.2E"));
  filePosition_->setAccessibleName(tr("Position of the file's satellite"));
  filePosition_->hide();
  connect(filePosition_, &QLineEdit::textChanged, this, &TransponderDialog::typedPosition);
  fileRow->addWidget(filePosition_);
  sources->addLayout(fileRow);

  // The boxes start from a default-constructed TransponderChoices, so the defaults are kept in one
  // place.
  const quill::TransponderChoices defaults;
  auto* form = new QFormLayout;
  lnbType_ = new QComboBox(top);
  lnbType_->setObjectName(QStringLiteral("LnbType"));
  // The data is what choices() passes on: -1 for the choice by band, otherwise the index into
  // kLnbTypeNames. The item's place in the box is one higher, so type 0 is the second item.
  lnbType_->addItem(tr("By band: Universal, or 5.15 C in C band"), -1);
  for (int i = 0; i < quill::kLnbTypeCount; ++i)
    lnbType_->addItem(QString::fromLatin1(quill::kLnbTypeNames[i]), i);
  lnbType_->setCurrentIndex(std::max(0, lnbType_->findData(defaults.lnbType)));
  form->addRow(tr("LNB type"), lnbType_);
  diseqc_ = choiceBox(top, "DiSEqC", quill::kDiseqcTexts, defaults.diseqc);
  form->addRow(tr("DiSEqC input"), diseqc_);
  tone_ = choiceBox(top, "Tone", std::array<const char*, 3>{"LNB", "Off", "On"}, defaults.tone);
  form->addRow(tr("22 kHz"), tone_);
  autoFec_ = choiceBox(top, "AutoFec", quill::kFecTexts, defaults.fec);
  form->addRow(tr("FEC for “AUTO”"), autoFec_);
  // Connected after all four boxes are filled: reload() reads all of them through choices(), and a
  // signal during the filling would reach boxes not yet made.
  for (QComboBox* box : {lnbType_, diseqc_, tone_, autoFec_})
    connect(box, &QComboBox::currentIndexChanged, this, &TransponderDialog::reload);
  auto* choicesBox = new QGroupBox(tr("For all of them"), top);
  choicesBox->setLayout(form);
  topRow->addWidget(choicesBox, 0, Qt::AlignTop);
  split_->addWidget(top);

  preview_ = new QTreeWidget(split_);
  preview_->setObjectName(QStringLiteral("Preview"));
  preview_->setAccessibleName(tr("Transponders to add"));
  // The channel table's columns come first, so a cell's column number is also its column in the
  // preview. The order of the three added ones has to agree with kOutcomeColumn, kNoteColumn and
  // kSourceColumn.
  QStringList headers;
  for (int column = 0; column < quill::kColumnCount; ++column) headers << columnHeader(column);
  headers << tr("Outcome") << tr("Note") << tr("From");
  preview_->setHeaderLabels(headers);
  preview_->setRootIsDecorated(false);
  preview_->setUniformRowHeights(true);
  preview_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Qt sends this signal for changes made by the program as well as by the user, which is why the
  // code that fills rows blocks it.
  connect(preview_, &QTreeWidget::itemChanged, this, &TransponderDialog::itemChanged);
  split_->addWidget(preview_);
  split_->setStretchFactor(0, 1);
  split_->setStretchFactor(1, 1);
  layout->addWidget(split_, 1);

  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("Summary"));
  summary_->setWordWrap(true);
  layout->addWidget(summary_);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons_->setObjectName(QStringLiteral("Buttons"));
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons_);
}

void TransponderDialog::fillPicker() {
  installed_ = quill::listInstalledSatellites(tablesFolder_);
  for (const quill::InstalledSatellite& sat : installed_.satellites) {
    QStringList names, files;
    const size_t most = kMostNames;
    // Names and files are cut at the same index, so the tooltip lists the files of just the
    // satellites shown. The loop takes it that files has an entry for each name.
    for (size_t i = 0; i < sat.names.size() && i < most; ++i) {
      names << messageText(sat.names[i]);
      files << messageText(sat.files[i]);
    }
    if (sat.names.size() > most) {
      const QString more = tr("\u2026 and %1 more").arg(sat.names.size() - most);
      names << more;
      files << more;
    }
    auto* item = new QTreeWidgetItem(
        picker_, {messageText(quill::positionText(sat.positionTenths)), names.join(QStringLiteral(", ")),
                  QString::number(sat.transponders), QString::number(sat.usable)});
    // pickInstalled() takes the position from here as a number and need not parse the displayed
    // text.
    item->setData(PositionColumn, Qt::UserRole, sat.positionTenths);
    item->setToolTip(NamesColumn, messageText(tablesFolder_) + ": " + files.join(QStringLiteral(", ")));
    for (int c : {CountColumn, UsableColumn}) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  }
  QStringList note;
  // A failed listing and an empty one each add the advice on getting tables. Tables left out are
  // named in either case, and with nothing to report the label is hidden.
  if (!installed_.error.empty()) {
    note << sentenceText(shown(installed_.error)) << howToGetTables();
  } else if (installed_.satellites.empty()) {
    note << tr("%1 holds no scan table whose name ends in an orbital position (such as "
                           "Astra-19.2E).")
                .arg(messageText(tablesFolder_))
         << howToGetTables();
  }
  for (const quill::Message& p : installed_.problems) note << tr("Left out: %1").arg(shown(p));
  pickerNote_->setText(someLines(note, kMostProblems));
  pickerNote_->setVisible(!note.isEmpty());
}

void TransponderDialog::pickInstalled() {
  std::vector<int> positions;
  for (int i = 0; i < picker_->topLevelItemCount(); ++i)
    if (picker_->topLevelItem(i)->isSelected())
      positions.push_back(picker_->topLevelItem(i)->data(PositionColumn, Qt::UserRole).toInt());
  // Clearing the selection by hand changes nothing: the last source and its preview stay until
  // another one is picked.
  if (positions.empty()) return;
  installedPositions_ = positions;
  // With file_ empty, pickXmlSatellite() and typedPosition() return at once, so the hidden
  // controls cannot bring the old file back.
  file_.reset();
  leftOut_.clear();
  fileLabel_->clear();
  fileLabel_->setToolTip(QString());
  xmlSatellites_->hide();
  filePosition_->hide();
  reload();
}

// The new source is built in a local variable and the dialog's state is touched only after the
// reading has succeeded. Each early return therefore leaves the previous source and its preview
// standing.
void TransponderDialog::chooseFile() {
  const QString folder = messageText(tablesFolder_);
  quill::app::applySettings(fileDialog_, addTranspondersSettings(),
                            QFileInfo(folder).isDir() ? folder : QString());
  const std::optional<QString> chosen = quill::app::runFileDialog(fileDialog_);
  if (!chosen) return;
  FileSource source;
  source.path = toLocalPath(*chosen);
  source.name = toLocalPath(QFileInfo(*chosen).fileName());
  const quill::FileResult read = quill::readWholeFile(source.path, source.bytes);
  if (!read.ok) {
    showFileError(tr("The transponders could not be read from"), *chosen, read.message);
    return;
  }
  source.xml = quill::looksLikeXml(source.bytes);
  quill::TransponderSet set;
  // An XML file is read here without a position, just to learn its satellites; the transponders
  // come from reload() once one is chosen. A scan table is first parsed in reload(), so its errors
  // appear in the summary and not in a box.
  if (source.xml) {
    set = quill::readTransponderBytes(source.bytes, source.name, std::nullopt, choices());
    if (set.ok() && set.xmlSatellites.empty())
      set.error = quill::transponderText(QUILL_TRANSLATE_NOOP("TransponderImport", "it holds no satellite (<sat>)"));
    if (!set.ok()) {
      showFileError(tr("No transponders could be read from"), *chosen, set.error);
      return;
    }
  }

  {
    const QSignalBlocker quiet(picker_);
    picker_->clearSelection();
  }
  // reload() looks at the installed positions first, so they must be gone for the file to be used.
  // The row numbers in leftOut_ belonged to the old preview.
  installedPositions_.clear();
  leftOut_.clear();
  // The label holds about 60 average characters, cut in the middle so that both the start of the
  // path and the file name's end stay visible; the tooltip has it whole.
  fileLabel_->setText(
      fileLabel_->fontMetrics().elidedText(*chosen, Qt::ElideMiddle, fileLabel_->fontMetrics().averageCharWidth() * 60));
  fileLabel_->setToolTip(*chosen);
  {
    // file_ is still the previous source here. A signal from the refilling would make
    // pickXmlSatellite() write a position into it and reload it.
    const QSignalBlocker quiet(xmlSatellites_);
    xmlSatellites_->clear();
    for (const quill::XmlSatellite& sat : set.xmlSatellites) {
      const QString where = sat.positionTenths ? messageText(quill::positionText(*sat.positionTenths))
                                               : tr("no position");
      // A satellite without a position gets an invalid QVariant, which pickXmlSatellite() reads as
      // no position.
      xmlSatellites_->addItem(QStringLiteral("%1  %2").arg(where, messageText(sat.name)),
                              sat.positionTenths ? QVariant(*sat.positionTenths) : QVariant());
      xmlSatellites_->setItemData(xmlSatellites_->count() - 1, messageText(sat.name), Qt::ToolTipRole);
      // Its transponders would have no position to go by.
      if (!sat.positionTenths)
        if (auto* items = qobject_cast<QStandardItemModel*>(xmlSatellites_->model()))
          items->item(xmlSatellites_->count() - 1)->setEnabled(false);
    }
    // No item is current, so the placeholder asks for a choice and no satellite is taken unasked.
    xmlSatellites_->setCurrentIndex(-1);
    // A file with a single satellite needs no choice. Its position is stored by hand, since the
    // blocked signal does not call pickXmlSatellite().
    if (set.xmlSatellites.size() == 1 && set.xmlSatellites.front().positionTenths) {
      xmlSatellites_->setCurrentIndex(0);
      source.position = set.xmlSatellites.front().positionTenths;
    }
  }
  xmlSatellites_->setVisible(source.xml);
  const bool nameHasPosition = quill::positionOfFileName(source.name).has_value();
  {
    const QSignalBlocker quiet(filePosition_);
    filePosition_->clear();
  }
  // An XML file waits for a satellite whatever its name is. A scan table named Astra-19.2E needs
  // nothing more, while one whose name ends in no position shows the field for typing it.
  source.needsPosition = source.xml || !nameHasPosition;
  filePosition_->setVisible(!source.xml && !nameHasPosition);
  // From here on the controls act on the new file, and reload() needs it in place.
  file_ = std::move(source);
  reload();
}

void TransponderDialog::pickXmlSatellite() {
  if (!file_) return;
  const QVariant position = xmlSatellites_->currentData();
  file_->position = position.isValid() ? std::optional<int>(position.toInt()) : std::nullopt;
  // Another satellite brings other rows, so the old row numbers would uncheck the wrong
  // transponders.
  leftOut_.clear();
  reload();
}

// Runs at each change of the text. While the parse yields no position, reload() shows an empty
// list and the summary asks for one.
void TransponderDialog::typedPosition() {
  if (!file_) return;
  file_->position = quill::parsePosition(cellBytes(filePosition_->text().trimmed()));
  leftOut_.clear();
  reload();
}

// Takes the items' data, not their labels, so a translated label such as the one for the LNB type
// by band never gets into the transponders.
quill::TransponderChoices TransponderDialog::choices() const {
  quill::TransponderChoices c;
  c.lnbType = lnbType_->currentData().toInt();
  c.diseqc = diseqc_->currentData().toString().toStdString();
  c.tone = tone_->currentData().toString().toStdString();
  c.fec = autoFec_->currentData().toString().toStdString();
  return c;
}

// Leaves leftOut_ alone, so rows the user has unchecked stay so when, say, the DiSEqC input
// changes; the methods that change the source clear it beforehand. A file is parsed again from the
// bytes kept in file_, without another read from disk. With no usable source the set stays empty
// and the preview is cleared.
void TransponderDialog::reload() {
  quill::TransponderSet set;
  if (!installedPositions_.empty()) {
    set = quill::readInstalledPositions(installedPositions_, tablesFolder_, choices());
  } else if (file_ && (file_->position || !file_->needsPosition)) {
    set = quill::readTransponderBytes(file_->bytes, file_->name, file_->position, choices());
  }
  showTransponders(set);
}

void TransponderDialog::showTransponders(const quill::TransponderSet& set) {
  // Replaced before the rows are made, because refreshOutcomes() and checkedTransponders() look up
  // row i here.
  transponders_ = set.transponders;
  {
    // A new row has no check mark yet when its first text is set. Unblocked, itemChanged() would
    // take it as unchecked and add it to leftOut_.
    const QSignalBlocker quiet(preview_);
    preview_->clear();
    for (size_t i = 0; i < transponders_.size(); ++i) {
      const quill::Transponder& t = transponders_[i];
      auto* item = new QTreeWidgetItem(preview_);
      for (int c = 0; c < quill::kColumnCount; ++c) item->setText(c, cellText(t.cells[c]));
      item->setText(kNoteColumn, shown(t.note));
      item->setText(kSourceColumn, messageText(t.where));
      if (t.refused) {
        // No entry to show: the line of the table names it instead. Greyed,
        // it cannot be checked.
        item->setText(quill::ColName, messageText(t.where));
        item->setFlags(Qt::ItemIsSelectable);
        // Unchecked, the row is passed over by checkedTransponders(), so there is no outcome for
        // it to count.
        item->setCheckState(0, Qt::Unchecked);
      } else {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // A row is checked unless its number is in leftOut_, so a new source starts with all its
        // usable transponders checked.
        item->setCheckState(0, leftOut_.count(i) ? Qt::Unchecked : Qt::Checked);
      }
    }
  }
  QStringList problems;
  if (!set.ok()) problems << sentenceText(shown(set.error));
  for (const quill::Message& p : set.problems) problems << tr("Left out: %1").arg(shown(p));
  // Kept in a member because the summary is written anew at each click on a check mark, and the
  // problems have to appear in it again.
  problems_ = someLines(problems, kMostProblems);
  refreshOutcomes();
}

// Works out the outcome of each row, the summary and the state of Ok by really adding the checked
// transponders to a copy. Leaving out one row can thus change the memory or the outcome of the
// rows after it.
void TransponderDialog::refreshOutcomes() {
  quill::ChannelTable list = table_;  // a copy hears nothing of the grid, nor the grid of it
  const std::vector<quill::AddOutcome> outcomes = addAsSaved(list, checkedTransponders());

  const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
  int refused = 0, leftOut = 0, firstMemory = -1, lastMemory = -1;
  size_t next = 0;
  {
    // Setting the colour of column 0 would otherwise reach itemChanged(), which calls this method
    // again while it is still running.
    const QSignalBlocker quiet(preview_);
    for (int i = 0; i < preview_->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = preview_->topLevelItem(i);
      const quill::Transponder& t = transponders_[i];
      QString outcome;
      bool added = false;
      if (t.refused) {
        outcome = shown(quill::refusalMessage(t.reason));
        ++refused;
      } else if (item->checkState(0) == Qt::Checked) {
        // There is one outcome for each checked row, in row order, so next moves on only here.
        // With the rows checked, unchecked, checked, the third row takes outcomes[1].
        const quill::AddOutcome& o = outcomes[next++];
        outcome = shown(quill::outcomeMessage(o));
        added = o.kind == quill::AddKind::Added;
        // -1 means that nothing has been added yet. Rows added as memories 41, 42 and 43 leave 41
        // and 43, for "3 to add as memories 41 to 43".
        if (added) {
          if (firstMemory < 0) firstMemory = o.memory;
          lastMemory = o.memory;
        }
      } else {
        outcome = tr("left out");
        ++leftOut;
      }
      item->setText(kOutcomeColumn, outcome);
      item->setToolTip(kOutcomeColumn, outcome);
      // Grey marks rows that are checked but would not be added, such as those already in the
      // list. An empty QVariant takes away the grey of an earlier pass.
      const bool dim = !added && item->checkState(0) == Qt::Checked;
      for (int c = 0; c < preview_->columnCount(); ++c)
        item->setData(c, Qt::ForegroundRole, dim ? QVariant(grey) : QVariant());
    }
  }

  const quill::AddSummary sum = quill::summarize(outcomes);
  QString line;
  if (transponders_.empty()) {
    // The XML case is asked first: needsPosition is true for XML as well, and the second hint
    // would tell the user to type into a field that is hidden.
    line = file_ && file_->xml && !file_->position
               ? tr("Choose one satellite of the file.")
           : file_ && file_->needsPosition && !file_->position
               ? tr("The file's name ends in no orbital position: type the satellite's "
                                "position, such as 19.2E.")
           : installedPositions_.empty() && !file_
               ? tr("Pick a satellite, or a file with “From file\u2026”.")
               : tr("No transponders.");
  } else {
    // A list of clauses, each whole, joined by commas.
    line = sum.added == 0                ? tr("%1 to add").arg(sum.added)
           : firstMemory == lastMemory ? tr("%1 to add as memory %2").arg(sum.added).arg(firstMemory)
                                       : tr("%1 to add as memories %2 to %3").arg(sum.added).arg(firstMemory).arg(lastMemory);
    line += tr(", %1 already in the list").arg(sum.skipped);
    // Told apart: the list did not hold these, the batch holds them twice.
    if (sum.repeated > 0)
      line += tr(", %1 %2").arg(sum.repeated).arg(tr(file_ ? kRepeatedInFile : kRepeatedInTables));
    // Rows refused on reading and rows for which the list is full make one total: 2 and 3 of them
    // give "5 refused", with the 3 explained in brackets.
    line += sum.full > 0 ? tr(", %1 refused (%2 of them: %3)")
                               .arg(refused + sum.full)
                               .arg(sum.full)
                               .arg(QCoreApplication::translate(quill::kTransponderImportTexts, quill::kListFullText))
                         : tr(", %1 refused").arg(refused + sum.full);
    if (leftOut > 0) line += tr(", %1 left out").arg(leftOut);
    line += tr(".");
  }
  if (!problems_.isEmpty()) line = problems_ + '\n' + line;
  summary_->setText(line);
  // Ok needs at least one transponder that would be added; checked rows that are all in the list
  // already do not enable it.
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(sum.added > 0);
}

void TransponderDialog::itemChanged(QTreeWidgetItem* item, int column) {
  // The check mark is in column 0, and changes in other columns say nothing about what to add.
  if (column != 0) return;
  const int index = preview_->indexOfTopLevelItem(item);
  if (index < 0) return;
  // The choice is noted by row number, so that showTransponders() can restore it when the same
  // source is read again.
  if (item->checkState(0) == Qt::Checked) leftOut_.erase(static_cast<size_t>(index));
  else leftOut_.insert(static_cast<size_t>(index));
  refreshOutcomes();
}

// Goes by the check marks, in row order, which is the order refreshOutcomes() relies on to match
// outcomes to rows.
std::vector<quill::Transponder> TransponderDialog::checkedTransponders() const {
  std::vector<quill::Transponder> checked;
  for (int i = 0; i < preview_->topLevelItemCount(); ++i)
    if (preview_->topLevelItem(i)->checkState(0) == Qt::Checked) checked.push_back(transponders_[i]);
  return checked;
}

}  // namespace quill::app
