// A bare engine with no window, running an empty scene.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/headless/Driver.h"
#include "engine/headless/HeadlessDevices.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace hexwick {

class EngineFixture : public testing::Test {
protected:
    explicit EngineFixture(std::string resourceRoot = "")
        : running(devices.describe(std::move(resourceRoot))) {
        running.stage().replaceScene(std::make_unique<Scene>());
        driver.step();
    }

    Scene& scene() const { return *running.stage().getScene(); }

    /// A callback that writes `word` into `events`.
    Callback note(std::string word) {
        return [this, word = std::move(word)] { events.push_back(word); };
    }

    std::vector<std::string> events;
    HeadlessDevices devices;
    Engine running;
    Driver driver{running, devices.clock};
};

}  // namespace hexwick
