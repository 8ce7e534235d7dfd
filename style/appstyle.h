#pragma once

#include <QProxyStyle>

namespace Style {

// The application's style: the desktop's (or Fusion), with the visual system's buttons, frames
// and toolbar drawn over it in the theme's colours. Looks are chosen by the properties looks.h
// sets; everything else is the base style's, drawn with the theme's palette. (A style, not an
// application style sheet: a sheet puts every widget under the sheet's style, which doubles
// what each of the editor's rows costs to build.)
//
// - Push buttons: all kButtonHeight high; a panel by kind (primary fill, secondary and
//   destructive outline, quiet only when hovered), a focus ring in Link (primary: Text).
// - Tool buttons with a kind: the same panels and height.
// - Item views: a rounded frame in Border, a 2 px ring in Link while they have the focus.
// - The brand bar (setBrandBar): a flat brand fill.
// - Cards (setCard): a group box or a frame drawn as a rounded Surface card with a Border edge
//   (a head card with the brand's band on top), with the card's padding around its layout.
class AppStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit AppStyle(QStyle* base);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Style
