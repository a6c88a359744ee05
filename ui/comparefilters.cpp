/*
 * Lets the user set up several filters side by side and compares what they do to the session's
 * series. Choosing a family in a group names, fills and enables the value boxes it needs;
 * ListBoxClick later reads just the enabled ones, so that state links the two handlers. A click on
 * a command row passes the groups through readCompareRows and runComparison, and either can refuse
 * and end it. A result that gets through replaces LASTCOMPARISON, which then feeds the memo table
 * and the picture.
 */
#include "ui/comparefilters.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cctype>

#include "steps/filterchoice.h"

// The empty string is a spacer row, so the two commands sit at rows 0 and 2, the indexes
// ListBoxClick accepts.
const char* const COMPARELISTROWS[3] = {"1. Compare the Cycles", "", "2. Compare the Frequency Responses"};
const char* const NOFILTERITEM = "No filter";

namespace {

// A family's title as an item of the family boxes: with a capital.
std::string familyItem(const CompareFamilyRow& row)
{
    std::string item = row.title;
    // toupper is undefined for a negative char, hence the cast to unsigned char first.
    if (!item.empty()) item[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(item[0])));
    return item;
}

// The lines of the table joined for the memo.
QString tableText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return toQt(text);
}

}  // namespace

TFcomparefilters::TFcomparefilters(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "Comparison of Filters", parent)
{
    Label1 = makeLabel(this, "Label1", 64, 16, "A COMPARISON OF FILTERS", true);
    for (int r = 0; r < COMPAREROWS; ++r) {
        const std::string n = std::to_string(r + 1);
        const int x = 64 + (r % 2) * 404;
        const int y = 48 + (r / 2) * 156;
        GroupFilter[r] = makeGroup(this, ("GroupFilter" + n).c_str(), x, y, 388, 148, "Filter " + n);
        CmbFamily[r] = new QComboBox(GroupFilter[r]);
        CmbFamily[r]->setObjectName(toQt("CmbFamily" + n));
        CmbFamily[r]->setGeometry(12, 28, 364, 28);
        CmbFamily[r]->setFont(pageFont(16));  // the longest family's name fits
        // This item takes index 0, so family k of compareFamilies is item k + 1 and the handlers
        // subtract one.
        CmbFamily[r]->addItem(toQt(NOFILTERITEM));
        for (const CompareFamilyRow& row : compareFamilies()) CmbFamily[r]->addItem(toQt(familyItem(row)));
        for (int v = 0; v < COMPAREVALUES; ++v) {
            const std::string name = n + "_" + std::to_string(v + 1);
            LblValue[r][v] = makeLabel(GroupFilter[r], ("LblValue" + name).c_str(), 12, 66 + v * 26, "");
            EdtValue[r][v] = makeEdit(GroupFilter[r], ("EdtValue" + name).c_str(), 284, 62 + v * 26, 92, 24);
            filterKeys(EdtValue[r][v], [this](char& key) { EdtValueKeyPress(key); });
        }
        connect(CmbFamily[r], &QComboBox::currentIndexChanged, this,
                [this, r](int index) { CmbFamilyChange(r, index); });
        // The combo box reached index 0 when its first item was added, before the signal was
        // connected, so the boxes get their empty, disabled state from this call.
        CmbFamilyChange(r, 0);
    }
    ListBox = makeList(this, "ListBox", 64, 366, 480, 68);
    setListRows(ListBox, std::vector<std::string>(std::begin(COMPARELISTROWS), std::end(COMPARELISTROWS)));
    MemoTable = new QPlainTextEdit(this);
    MemoTable->setObjectName("MemoTable");
    MemoTable->setGeometry(64, 446, 792, 164);
    MemoTable->setReadOnly(true);
    MemoTable->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoTable->setFont(pageFont(14));
    BtnRETURN = makeButton(this, "BtnRETURN", 64, 622, 133, 41, "&RETURN");

    connect(ListBox, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListBoxClick(ListBox->row(item)); });
    connect(BtnRETURN, &QPushButton::clicked, this, &TFcomparefilters::BtnRETURNClick);
}

void TFcomparefilters::CmbFamilyChange(int ROW, int INDEX)
{
    const auto& families = compareFamilies();
    // An index of 0 is the item for no filter, and a combo box without a current item reports -1;
    // both clear and disable the whole group.
    const bool chosen = INDEX > 0 && INDEX <= static_cast<int>(families.size());
    std::vector<std::string> names, texts;
    if (chosen) {
        const CompareFamilyRow& row = families[static_cast<std::size_t>(INDEX - 1)];
        for (const CompareParameter& parameter : row.parameters) names.emplace_back(parameter.name);
        texts = compareDefaultTexts(S, row.family);
    }
    for (int v = 0; v < COMPAREVALUES; ++v) {
        const auto k = static_cast<std::size_t>(v);
        const bool used = k < names.size();
        setLabelCaption(LblValue[ROW][v], used ? names[k] : "");
        LblValue[ROW][v]->setEnabled(used);
        EdtValue[ROW][v]->setEnabled(used);
        // Choosing a family overwrites what was typed in the group; a parameter without a default
        // text starts empty.
        EdtValue[ROW][v]->setText(used && k < texts.size() ? toQt(texts[k]) : QString());
    }
}

void TFcomparefilters::EdtValueKeyPress(char& key) { filterKey(host, numericKeys, key); }

void TFcomparefilters::ListBoxClick(int INDEX)
{
    if (INDEX != 0 && INDEX != 2) return;
    const auto& families = compareFamilies();
    std::vector<CompareRow> rows(COMPAREROWS);
    for (int r = 0; r < COMPAREROWS; ++r) {
        const int index = CmbFamily[r]->currentIndex();
        CompareRow& row = rows[static_cast<std::size_t>(r)];
        row.used = index > 0 && index <= static_cast<int>(families.size());
        if (!row.used) continue;
        row.family = families[static_cast<std::size_t>(index - 1)].family;
        // The enabled boxes come first and in the order of the family's parameters, so texts[k]
        // belongs to parameter k.
        for (int v = 0; v < COMPAREVALUES; ++v)
            if (EdtValue[r][v]->isEnabled()) row.texts.push_back(fromQt(EdtValue[r][v]->text()));
    }
    std::vector<CompareFilter> filters;
    // Leaving here or at the next check keeps the earlier comparison and its table.
    if (!readCompareRows(host, rows, filters)) return;
    Comparison result;
    if (!runComparison(S, host, filters, result)) return;
    LASTCOMPARISON = std::move(result);
    MemoTable->setPlainText(tableText(comparisonTable(LASTCOMPARISON)));

    // The paint functions keep a reference, so it must be to LASTCOMPARISON, which outlives this
    // call; the local result would be gone if the picture were painted again later.
    const Comparison& shown = LASTCOMPARISON;
    if (INDEX == 0) {
        host.showPicture(S, {comparisonCyclesCaption(shown), "comparison-cycles",
                             [&shown](Canvas& canvas, IBOX& frame) { paintComparisonCycles(canvas, frame, shown); }});
        return;
    }
    // A filter may have no gain; one that has is enough for the picture. The table has been
    // renewed by now even if the message follows.
    bool anyGain = false;
    for (const ComparedFilter& filter : shown.filters) anyGain = anyGain || !filter.gain.empty();
    if (!anyGain) {
        host.message(msgNoGains);
        return;
    }
    host.showPicture(S, {comparisonGainsCaption(shown), "comparison-gains",
                         [&shown](Canvas& canvas, IBOX& frame) { paintComparisonGains(canvas, frame, shown); }});
}

void TFcomparefilters::BtnRETURNClick() { close(); }
