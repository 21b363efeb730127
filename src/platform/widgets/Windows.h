#pragma once
class QWidget;

// Windows the modules create "owned by the application": they live until the
// application quits unless their creator frees them first.
void ownByApplication(QWidget* window);

// Shows a top-level window modally and returns once it is closed or hidden.
void showModal(QWidget* window);
