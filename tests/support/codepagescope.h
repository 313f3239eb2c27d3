#pragma once

#include "platform/codepage.h"

#include <gtest/gtest.h>

// Makes a code page the active one for a test and puts the one before it back afterwards.
class ScopedCodePage {
  public:
    explicit ScopedCodePage(int codePage) : previous_(ActiveCodePage()) {
        EXPECT_TRUE(SetCodePage(codePage)) << codePage;
    }
    ~ScopedCodePage() { SetCodePage(previous_); }
    ScopedCodePage(const ScopedCodePage&) = delete;
    ScopedCodePage& operator=(const ScopedCodePage&) = delete;

  private:
    int previous_;
};
