// SPDX-License-Identifier: MIT
// The solve and repeat commands of the "Ablaufsteuerung" box: the form core
// solves or starts over, and the window shows its view. The close button
// needs no handler: its kind closes the window.

#include "window/form1.h"

void TForm1::BitBtn1Click()
{
    showView(m_form.Solve());
}

void TForm1::BitBtn2Click()
{
    showView(m_form.Repeat());
}
