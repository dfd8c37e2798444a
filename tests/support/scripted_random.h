// A random source that hands out a given list of numbers, and fails the test
// when asked for more or when numbers are left over.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

#include "state/random.h"

namespace kontio::testing {

class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> draws) : draws_(draws) {}
    ~ScriptedRandom() override {
        EXPECT_TRUE(draws_.empty()) << draws_.size() << " scripted draws were not used";
    }

    void add(std::initializer_list<double> draws) { draws_.insert(draws_.end(), draws); }
    void add(double draw) { draws_.push_back(draw); }
    std::size_t left() const { return draws_.size(); }
    int used() const { return used_; }

    double rnd() override {
        if (draws_.empty()) {
            ADD_FAILURE() << "a draw was made beyond the script (draw " << used_ + 1 << ")";
            ++used_;
            return 0.0;
        }
        const double d = draws_.front();
        draws_.pop_front();
        ++used_;
        return d;
    }

private:
    std::deque<double> draws_;
    int used_ = 0;
};

}  // namespace kontio::testing
