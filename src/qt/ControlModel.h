#pragma once
// The item models that read a control's own cells or entries as their views
// draw them (GridModel.h, ListModel.h). A control can go before its view,
// which goes with its window once the window's event is done: the model
// then lets go of the control and shows nothing from then on.
namespace qtui {

class ControlModel {
public:
    virtual ~ControlModel() = default;
    virtual void Release() = 0;
};

}  // namespace qtui
