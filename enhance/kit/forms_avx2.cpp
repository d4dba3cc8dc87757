// The AVX2 forms of the kit's lane-wide operations.
#include "processor_forms.h"

#include "arith_lanes.h"
#include "convert_lanes.h"
#include "dwt.h"
#include "dwt_lanes.h"
#include "gain_scale_lanes.h"
#include "lanes_avx2.h"
#include "mirror_lanes.h"
#include "rank_filter.h"
#include "rank_filter_lanes.h"
#include "statistics_lanes.h"
#include "threshold_lanes.h"

namespace kit::avx2 {

#include "lane_forms.inc"

}  // namespace kit::avx2
