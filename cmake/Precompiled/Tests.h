// The headers of the test programs: the interface's set and the test
// framework. Qt Test's headers are left out (QSignalSpy's too): they read
// macros that differ from one test program to the next.
#pragma once

#include "Widgets.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
