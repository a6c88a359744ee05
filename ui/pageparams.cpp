#include "ui/pageparams.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "steps/pageparamsteps.h"

TFpageparams::TFpageparams(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "Page Parameters", parent)
{
    lblPageParams = makeLabel(this, "lblPageParams", 112, 24, "PAGE PARAMETERES", true);
    StaticText1 = makeStaticText(this, "StaticText1", 112, 72, 512, 136,
                                 "Specify the frame surrounding the graph.\n"
                                 "6cm x 4cm <= width x height <= 18cm x 12cm.\n"
                                 "\n"
                                 "For two diagrams per page use 9cm times 6cm\n"
                                 "For three diagrams per page use 9cm x 3.75cm ");
    lblWidth = makeLabel(this, "lblWidth", 114, 218, "Specify the width");
    edWidth = makeEdit(this, "edWidth", 327, 218, 65, 28);
    lblHeight = makeLabel(this, "lblHeight", 116, 286, "Specify the height");
    edHeight = makeEdit(this, "edHeight", 328, 286, 65, 28);
    CheckBxPostScript = makeCheck(this, "CheckBxPostScript", 116, 344, "Generate the PostScript code");
    GroupBox1 = makeGroup(this, "GroupBox1", 184, 392, 318, 130, "");
    RadioBtnEPS = makeRadio(GroupBox1, "RadioBtnEPS", 16, 0, "Encapsulated PostScript", true);
    RadioBtnTextures = makeRadio(GroupBox1, "RadioBtnTextures", 16, 56, "Textures Format");
    RadioBtnEPS->setEnabled(false);
    RadioBtnTextures->setEnabled(false);
    BtnRETURN = makeButton(this, "BtnRETURN", 70, 579, 133, 41, "&RETURN");

    onFocusLost(edWidth, [this] { edWidthExit(); });
    onFocusLost(edHeight, [this] { edHeightExit(); });
    connect(CheckBxPostScript, &QCheckBox::toggled, this, [this](bool) { CheckBxPostScriptChange(); });
    connect(RadioBtnEPS, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnEPSChange();
    });
    connect(RadioBtnTextures, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioBtnTexturesChange();
    });
    connect(BtnRETURN, &QPushButton::clicked, this, &TFpageparams::BtnRETURNClick);
}

void TFpageparams::FormShow()
{
    // The page opens with the focus on RETURN, not in a size box: RETURN at
    // once keeps the sizes entered earlier in the run, where leaving an empty
    // box would mark its size as invalid.
    BtnRETURN->setFocus();
}

void TFpageparams::edWidthExit()
{
    LineEditBox box(edWidth);
    ENTERBOXWIDTH(S, box, fromQt(edWidth->text()));
}

void TFpageparams::edHeightExit()
{
    LineEditBox box(edHeight);
    ENTERBOXHEIGHT(S, box, fromQt(edHeight->text()));
}

void TFpageparams::BtnRETURNClick()
{
    // A RETURN by its access key leaves the focus in the box being typed in:
    // check what was typed there first, as a click would have done.
    if (edWidth->hasFocus() && edWidth->isModified()) edWidthExit();
    if (edHeight->hasFocus() && edHeight->isModified()) edHeightExit();

    if (ACCEPTPAGEPARAMETERS(S, host)) close();
}

void TFpageparams::CheckBxPostScriptChange()
{
    const bool on = CheckBxPostScript->isChecked();
    S.PSPICT = on;
    RadioBtnEPS->setEnabled(on);
    RadioBtnTextures->setEnabled(on);
}

void TFpageparams::RadioBtnEPSChange() { S.TEXFORMAT = false; }

void TFpageparams::RadioBtnTexturesChange() { S.TEXFORMAT = true; }
