// A helper only a stand-in has.
#pragma once

bool odStandInOnlyHelper(double value);
