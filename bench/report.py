#!/usr/bin/env python3
"""Turns the measurements of bench/run.sh into ratios to the peers measured beside us.

Arguments: kit_bench's JSON output, filter_timing's and median_timing's native output, their output
under Wine."""
import json
import sys


def per_item_ns(bench):
    return 1e9 / bench["items_per_second"]


def main(kit_json, native_txt, wine_txt):
    # The fastest of the repetitions: the machine's noise only ever adds time.
    fastest = {}
    with open(kit_json) as f:
        for b in json.load(f)["benchmarks"]:
            if b.get("run_type", "iteration") == "iteration":
                name = b["run_name"] if "run_name" in b else b["name"]
                fastest[name] = min(fastest.get(name, float("inf")), per_item_ns(b))

    def ns(name):
        return fastest[name]

    print("Whole filter calls (native, one thread) against OpenCV CLAHE on CV_16U, clip 2, 8x8 tiles")
    print(f"{'preset':>6} {'ROI':>6} {'kyrlift ms':>11} {'CLAHE ms':>9} {'ratio':>6}")
    for roi in (256, 1024, 2048):
        clahe = ns(f"clahe/{roi}") * roi * roi / 1e6
        for preset in (0, 1, 2):
            ours = ns(f"filter_call/{preset}/{roi}") * roi * roi / 1e6
            print(f"{preset:>6} {roi:>6} {ours:>11.2f} {clahe:>9.2f} {ours / clahe:>6.2f}")

    print("\nRank filters, ns per output, against OpenCV dilate/erode on CV_32F")
    for size, mask in ((1110, 16), (276, 15)):
        both = ns(f"kit_max_min/{size}/{mask}")
        cv = ns(f"opencv_rank<true>/{size}/{mask}") + ns(f"opencv_rank<false>/{size}/{mask}")
        print(f"  {mask}x{mask} on {size}x{size}: both in one call {both:.3f} (ratio {both / cv:.2f}), "
              f"dilate+erode {cv:.3f}")
    plain = sum(ns(f"kit_rank_plain<{largest}>/276/15/iterations:3") for largest in ("true", "false"))
    print(f"  plain forms of max and min, 15x15 on 276x276: {plain:.1f} "
          f"({plain / ns('kit_max_min/276/15'):.0f}x slower than both in one call)")

    fast, plain, cv8 = ns("kit_median_active"), ns("kit_median_plain/iterations:3"), ns("opencv_median_8u")
    print("\n16-bit median 15x15 on a 276x276 subband region, ns per output")
    print(f"  kit {fast:.1f}, OpenCV medianBlur CV_8U 15 {cv8:.1f} (ratio {fast / cv8:.2f}), "
          f"plain form {plain:.1f} ({plain / fast:.0f}x slower)")

    print("\nOne-level transforms, ns per source (forward) or output (inverse) sample")
    for form in ("active", "sse2"):
        for size in ("551/16", "275/16", "551/551"):
            print(f"  {form:<6} bands {size:<8} forward {ns(f'kit_dwt_{form}<true>/{size}'):.3f}, "
                  f"inverse {ns(f'kit_dwt_{form}<false>/{size}'):.3f}")

    copy = ns("memcpy_plane")
    print("\nSample-wise operations on a 1104x1104 plane, time relative to one memcpy of it")
    for name in ("convert_u16_f32", "convert_f32_u16", "mirror_vertical", "mirror_horizontal", "threshold",
                 "abs_f32", "quantise_u16", "dequantise_u16", "min_max"):
        print(f"  {name:<20} {ns(name) / copy:5.2f}")

    def timings(path, kind):
        out = {}
        with open(path) as f:
            for line in f:
                word, *key, value = line.split()
                if word == kind:
                    out[tuple(int(k) if k.isdigit() else k for k in key)] = float(value)
        return out

    print("\nThe same median alone (median_timing, best of 100 calls), ns per output, against the OpenCV figure above")
    for build, path in (("libkyrlift.so", native_txt), ("kyrlift.dll under Wine", wine_txt)):
        median = timings(path, "median")
        active, sse2 = median[("active",)], median[("sse2",)]
        print(f"  {build}: form in use {active:.1f} (ratio {active / cv8:.2f}), SSE2 form {sse2:.1f} "
              f"(ratio {sse2 / cv8:.2f})")

    native, wine = timings(native_txt, "filter"), timings(wine_txt, "filter")
    print("\nkyrlift.dll under Wine against libkyrlift.so, the same calls (best of 5 rounds)")
    print(f"{'preset':>6} {'ROI':>6} {'native ms':>10} {'Wine ms':>9} {'ratio':>6}")
    for key in sorted(native):
        print(f"{key[0]:>6} {key[1]:>6} {native[key]:>10.2f} {wine[key]:>9.2f} {wine[key] / native[key]:>6.2f}")


if __name__ == "__main__":
    main(*sys.argv[1:4])
