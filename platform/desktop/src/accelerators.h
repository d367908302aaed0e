#pragma once
// An Alt letter that more than one button of a window answers to (the Cambiar of each of three
// lists, Seleccionar and Salir) presses the one that belongs with where the user is: a button of
// the list that has the focus or whose button has it, else the one nearest the focus in the
// window's containers (its tab, its group), else the first in window order.
class QKeyEvent;
class QWidget;

namespace kopa::desktop {

class WindowView;

// More than one control on the window shows this key (Alt with a letter or digit) as its
// accelerator: the key is the window's to resolve, not Qt's to make ambiguous.
bool sharedAccelerator(const WindowView& view, const QKeyEvent& key);
// Presses (or, for a prompt, focuses the entry of) the control the shared accelerator means from
// `focus`; false when no usable control answers to it.
bool pressSharedAccelerator(const WindowView& view, const QKeyEvent& key, QWidget* focus);

}  // namespace kopa::desktop
