#pragma once

// Vellora's visual system: every window takes its looks from here, and nothing else names a colour,
// a font size or a button style.
//
// - Colours (palette.h): one palette per appearance (light, dark) with named roles — Window,
//   Surface, Text, SecondaryText, Danger, Brand, Highlight, Link, the status pills, the chart.
//   The brand (violet) is for the toolbar, primary buttons and the sign-in banner; the accent the
//   user chose in the profile menu becomes Highlight (selection, count bars, the chart's fill) and
//   Link (links, focus rings, the chart's line). Every text role keeps 4.5:1 against each
//   background it is drawn on, in both appearances and with any accent (tests/style).
// - Appearance (theme.h): Light, Dark or the desktop's, applied to the whole application at once
//   (the Qt palette, the looks below again); changed() tells what paints colours itself.
// - Type (metrics.h): Title, Section, Body (the desktop's font), Secondary.
// - Spacing (metrics.h): a grid of 4 px — 4, 8, 12, 16, 24.
// - Buttons (looks.h, drawn by the application's style, appstyle.h): Primary, Secondary,
//   Destructive, Quiet, all kButtonHeight (32 px) high.
// - Texts and pills (looks.h): a label's role (title, section, secondary, danger, link, the
//   sign-in banner), the Draft / Live / Offline pills, a question card's number badge (in the
//   highlight colours), separators and the brand bar.
// - Cards (looks.h): the editor's questions and its head card as the form's public page draws
//   them, Surface on the window's tint with a Border edge; the head card with the brand's band.
// - Empty states (emptystate.h): a quiet mark, a heading, a hint that names the next step.
// - Icons (icons.h): the desktop icon theme's, with bundled line drawings as the fallback; the
//   question types' icons are always ours.

#include "style/contrast.h"
#include "style/icons.h"
#include "style/looks.h"
#include "style/metrics.h"
#include "style/palette.h"
#include "style/theme.h"
