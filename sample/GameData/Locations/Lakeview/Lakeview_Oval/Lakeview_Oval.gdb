Lakeview_Oval
{
  Filter Properties = RoadCourse OW2000 GTM Touring
  Attrition = 30
  TrackName = Lakeview 500
  EventName = Lakeview 500
  VenueName = Lakeview Speedway
  Location = Port Alder
  Length = 2.41 km
  TrackType = Oval
  RaceLaps = 20
  GarageDepth = 2.0
}
