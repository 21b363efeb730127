#pragma once
class QWidget;

// Switching the controls of a window between editable and read-only, and laying out a
// tool bar. Flags are 0/1 as the windows pass them.

// Line edits become read-only (flag 0) or editable (1); other edits, buttons, radio
// groups, check boxes, date edits, lookup combos and grids are enabled as the flag says.
// Containers are handled depth first.
void HabilitaControles(QWidget* container, int enable);
// Editable (1) or read-only (0) through HabilitaEdicaoCampo, buttons and check boxes
// enabled as the flag; containers with two or more children are handled as a whole.
void HabilitaEdicao(QWidget* container, int editable);
// Only edits, memos, date edits and data-aware combos of exactly those classes: read-only
// with the menu colour and no tab stop (memos keep theirs), or editable on white.
void HabilitaEdicaoCampo(QWidget* control, int editable);
void HabilitaCampo(QWidget* control, bool editable);
// Places the visible controls of a tool bar side by side in the order of their "tag"
// property (0, 1, 2 ...), from the left edge.
void OrganizaBarraFerramentas(QWidget* toolBar);
