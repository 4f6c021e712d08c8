import { GatherTimePlanProvider } from "./gather-time-plan-provider";
import { GatherTimeTable } from "./gather-time-table";
import { GatherTimeAbout, WoodcuttingDataSource } from "./woodcutting-about";

export function GatherTimePage() {
  return (
    <>
      <GatherTimePlanProvider>
        <GatherTimeTable />
        <GatherTimeAbout />
      </GatherTimePlanProvider>
      <WoodcuttingDataSource />
    </>
  );
}
