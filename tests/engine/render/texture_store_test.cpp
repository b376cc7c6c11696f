#include "engine/render/gl/texture_store.h"

#include "engine/render/gl/image.h"
#include "picture_test.h"

namespace engine {
namespace {

using TextureStoreTest = PictureTest;

// A label of a text that keeps changing: each one is gone before the next is drawn.
void ChurnLabels(gl::TextureStore& store, int count) {
    for (int i = 0; i < count; ++i) {
        const PixelTexture label(Bitmap(100, 20));
        store.Place(label);
        store.Sweep();
    }
}

TEST_F(TextureStoreTest, APageFullOfGoneLabelsIsLeftByThoseStillThere) {
    struct Case {
        int kept;
        bool isPageLeft;
    };
    // A page takes about 1,860 of these labels.
    for (const auto [keptCount, isPageLeft] : {Case{1, true}, Case{1200, false}}) {
        gl::TextureStore store;
        std::vector<std::unique_ptr<PixelTexture>> kept;
        for (int i = 0; i < keptCount; ++i) {
            store.Place(*kept.emplace_back(std::make_unique<PixelTexture>(Bitmap(100, 20))));
        }
        const std::weak_ptr<gl::Image> firstPage = store.StorageOf(*kept.front()).Levels.front().Image;
        ChurnLabels(store, 2000);

        EXPECT_EQ(firstPage.expired(), isPageLeft) << keptCount;
        const std::shared_ptr<gl::Image> page = store.Place(*kept.front()).Image;
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page != firstPage.lock(), isPageLeft) << keptCount;
    }
}

}  // namespace
}  // namespace engine
