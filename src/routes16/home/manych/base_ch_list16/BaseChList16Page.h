#pragma once

#include <QWidget>
#include <array>

class BaseChItem16Widget;
class BaseChList16Logic;

// The view every layer page shares: nine channel strips side by side across the page width.
// Each strip redraws under its own id ("item0".."item8") and its meters under "level". A
// concrete page holds its controller and calls _build with it from its constructor.
class BaseChList16Page : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSlots = 9;

    explicit BaseChList16Page(QWidget *parent = nullptr);
    ~BaseChList16Page() override;

    virtual BaseChList16Logic *logic() const = 0;
    BaseChItem16Widget *strip(int slot) const;

protected:
    void _build(BaseChList16Logic *logic);
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void _layout();

    std::array<BaseChItem16Widget *, kSlots> mStrips{};
};
