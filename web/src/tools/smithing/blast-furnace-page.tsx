import { BlastFurnacePlanProvider, useBlastFurnacePlan } from "./blast-furnace-plan-provider";
import { DetailCard } from "./blast-furnace-detail-card";
import { RateTable } from "./blast-furnace-rate-table";
import { SmithingAbout, SmithingDataSource } from "./smithing-about";

export function BlastFurnacePage() {
  return (
    <>
      <BlastFurnacePlanProvider>
        <div className="space-y-6">
          <RateTable />
          <DetailCard />
        </div>
        <BlastFurnaceAbout />
      </BlastFurnacePlanProvider>
      <SmithingDataSource />
    </>
  );
}

function BlastFurnaceAbout() {
  return <SmithingAbout text={useBlastFurnacePlan().result.explanatory} />;
}
