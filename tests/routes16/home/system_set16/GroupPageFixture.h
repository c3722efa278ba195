#pragma once

// Shared by the DCA and mute group page tests: the page shown over a link without a socket, every
// group emptied and no stereo link set, the model's groups and links given back afterwards.
#include "LinkCaptureVelkor.h"
#include "SetTestSupport.h"

#include <array>
#include <memory>

namespace set_test {

template <class Page, class Block, size_t N, std::array<Block, N> DataMangerVelkor::*Groups>
class GroupPageFixture : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        LinkCaptureVelkor::SetUp();
        resetRegistry();
        savedGroups = groups();
        savedLinks = velkorDataManger().mLinkList;
        for (auto &g : groups())
            g.refreshAllData(QByteArray(Block::DATA_LENGHT, '\0'));
        velkorDataManger().mLinkList.fill(0);
        page = std::make_unique<Page>([this](int i) { switched.append(i); });
        page->resize(1280, 720);
        page->show();
        spinEventLoop();
        watch = std::make_unique<QueueWatch>();
    }
    void TearDown() override
    {
        page.reset();
        resetRegistry();
        groups() = savedGroups;
        velkorDataManger().mLinkList = savedLinks;
        LinkCaptureVelkor::TearDown();
    }
    static std::array<Block, N> &groups() { return velkorDataManger().*Groups; }
    static QByteArray block(int g) { return groups().at(size_t(g)).getAllData(); }
    auto *logic() const { return page->logic(); }

    std::unique_ptr<QueueWatch> watch;
    std::unique_ptr<Page> page;
    QList<int> switched;
    std::array<Block, N> savedGroups;
    std::array<int, 8> savedLinks{};
};

} // namespace set_test
