import { ValeTotemsAbout, ValeTotemsDataSource } from "./vale-totems-about";
import { ValeTotemsXpChart } from "./vale-totems-chart";
import { ValeTotemsPlanProvider } from "./vale-totems-plan-provider";
import { ValeTotemsRateTable } from "./vale-totems-rate-table";

export function ValeTotemsPage() {
  return (
    <>
      <ValeTotemsPlanProvider>
        <ValeTotemsRateTable />
        <ValeTotemsXpChart />
        <ValeTotemsAbout />
      </ValeTotemsPlanProvider>
      <ValeTotemsDataSource />
    </>
  );
}
