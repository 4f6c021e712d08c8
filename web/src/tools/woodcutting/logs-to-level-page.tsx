import { LogsToLevelXpChart } from "./logs-to-level-chart";
import { LogsToLevelPlanProvider } from "./logs-to-level-plan-provider";
import { LogsToLevelRateTable } from "./logs-to-level-rate-table";
import { LogsToLevelAbout, WoodcuttingDataSource } from "./woodcutting-about";

export function LogsToLevelPage() {
  return (
    <>
      <LogsToLevelPlanProvider>
        <LogsToLevelRateTable />
        <LogsToLevelXpChart />
        <LogsToLevelAbout />
      </LogsToLevelPlanProvider>
      <WoodcuttingDataSource />
    </>
  );
}
