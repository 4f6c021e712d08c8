// @vitest-environment happy-dom
import { act } from "react";
import { beforeEach, describe, expect, it } from "vitest";
import { renderInto } from "~/lib/testing/mount";
import {
  type FletchingActions,
  FletchingSettingsProvider,
  useFletchingSettings,
} from "./fletching-settings-provider";
import { useValeTotemsPlan, ValeTotemsPlanProvider } from "./vale-totems-plan-provider";

function mountPlan() {
  const view = {} as { actions: FletchingActions; plan: ReturnType<typeof useValeTotemsPlan> };
  function Probe() {
    view.actions = useFletchingSettings().actions;
    view.plan = useValeTotemsPlan();
    return null;
  }
  renderInto(
    <FletchingSettingsProvider>
      <ValeTotemsPlanProvider>
        <Probe />
      </ValeTotemsPlanProvider>
    </FletchingSettingsProvider>,
  );
  return view;
}

beforeEach(() => localStorage.clear());

describe("ValeTotemsPlanProvider", () => {
  it("reads the stored settings once they load", () => {
    localStorage.setItem("fletching:v1:supplyMode", '"selfSufficient"');
    localStorage.setItem("fletching:v1:woodcuttingLevel", "50");
    const { plan } = mountPlan();
    expect(plan.result.axeChipLabel).toBe("Woodcutting 50 · rune axe (dragon needs 61)");
    expect(plan.result.rows[4].texts.woodcuttingLevelBadge).toBe("Woodcutting 75");
  });

  it("keeps its result until a setting it reads changes", () => {
    const view = mountPlan();
    const first = view.plan.result;
    const oak = first.rows[0].texts;
    expect([oak.xpPerRun, oak.cycle, oak.fletchingXpPerHour, oak.logs, oak.hours]).toEqual([
      "2,038.4",
      "320 s",
      "22,932",
      "104,825",
      "232.9",
    ]);
    act(() => view.actions.setTargetLevel(90));
    expect(view.plan.result).toBe(first);
    act(() => view.actions.setFletchingKnife(true));
    expect(view.plan.result.rows[0].texts.cycle).toBe("300 s");
    act(() => view.actions.setSupplyMode("selfSufficient"));
    expect(view.plan.result.rows[0].texts.cycle).toBe("346 s");
  });

  it("fails at once outside its provider", () => {
    function Orphan() {
      useValeTotemsPlan();
      return null;
    }
    expect(() =>
      renderInto(
        <FletchingSettingsProvider>
          <Orphan />
        </FletchingSettingsProvider>,
      ),
    ).toThrow("useValeTotemsPlan must be used within a ValeTotemsPlanProvider");
  });
});
