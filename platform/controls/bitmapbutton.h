// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QPushButton>

// A push button with a glyph left of its caption, chosen by its kind.
// The kind also brings a caption (kept only while the button has none of its
// own) and a role: Ok is the window's default button, which Enter clicks
// while no other button holds the focus; Close closes the button's window
// instead of emitting clicked(). Every such button joins its window's
// keyboard policy (keyboardpolicy.h) once it is shown.
class BitmapButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind WRITE setKind)

public:
    enum class Kind { Custom, Ok, Retry, Close };
    Q_ENUM(Kind)

    explicit BitmapButton(QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;
    void nextCheckState() override;

private:
    void loadGlyphs(qreal devicePixelRatio);
    void joinKeyboardPolicy();

    Kind m_kind = Kind::Custom;
    QString m_kindCaption;
    QPixmap m_normalGlyph;
    QPixmap m_disabledGlyph;
    qreal m_glyphRatio = 0;
};
