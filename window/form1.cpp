#include "form1.h"

#include "accessibility.h"
#include "pngfile.h"
#include "ui_form1.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    Form1 = this;
    ui->setupUi(this);
    describeForAssistiveTechnology(*ui);
    // Whole-pixel glyph advances: the layout counts on a monospaced cell of
    // exactly 14, 11 or 10 pixels, so a text of n characters is n cells
    // wide. The controls' own fonts inherit this from the window.
    QFont hinted = font();
    hinted.setHintingPreference(QFont::PreferFullHinting);
    setFont(hinted);
    setWindowIcon(pngIcon(QStringLiteral(":/icon/quadratik.png")));
    // Outer frame at its designed place on the screen; the size of the
    // client area comes from the form description.
    move(279, 153);

    connect(ui->UpDown1, &UpDown::clicked, this, &TForm1::UpDown1Click);
    connect(ui->UpDown2, &UpDown::clicked, this, &TForm1::UpDown2Click);
    connect(ui->UpDown3, &UpDown::clicked, this, &TForm1::UpDown3Click);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::setPanel(int index, const QString &text)
{
    ui->StatusBar1->setPanelText(index, text);
}
